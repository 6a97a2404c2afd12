// The level editor's buttons.
import { button, digits, plate, sheet } from '#kit';

sheet('LevelPoints', {
    levelPoint: plate(72, 88, { color: '#12566b', radius: 14, rim: '#d9a63a' }),
    ...digits('level', { size: 24, color: 'white', outlineWidth: 1 }),
});

sheet('EditResources/EditResources', {
    button: button(144, 80, 'blue', { radius: 24 }),
    type: plate(210, 60, { radius: 30 }),
});
