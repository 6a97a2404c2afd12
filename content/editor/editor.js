// The level editor's buttons, and the level that it starts from.
import { button, digits, plate, plist, sheet, times } from '#kit';

sheet('LevelPoints', {
    levelPoint: plate(72, 88, { color: '#12566b', radius: 14, rim: '#d9a63a' }),
    ...digits('level', { size: 24, color: 'white', outlineWidth: 1 }),
});

sheet('EditResources/EditResources', {
    button: button(144, 80, 'blue', { radius: 24 }),
    type: plate(210, 60, { radius: 30 }),
});

// A pack in order, as "suit_number": seven tableau piles, then the stock.
const pack = times(52, (i) => `${Math.floor(i / 13) + 1}_${(i % 13) + 1}`);
const piles = [1, 2, 3, 4, 5, 6, 7, 24].map((cards) => pack.splice(0, cards).join(','));
plist('EditResources/Level_0.plist', { LevelID: '0', LevelType: '1', Cards: piles });
