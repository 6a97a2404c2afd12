// The reward chests of the missions and of the calendar.
import { chest, coin, during, flash, part, pulse, rotatingRays, shockwave, skeleton, sparkleBurst, twinkles, wiggle } from '#kit';

const woods = { yellow: 'wood', blue: 'blue', red: 'ruby' };
const lights = { yellow: '#ffe9a0', blue: '#bfe9ff', red: '#ffd0a0' };

export const rewardChest = (size, color, open = false) => chest(size, { color: woods[color], open });

const standing = (size) => ({ y: -0.41 * size, pivot: [0.5, 0.91] });

/** Crouches, and springs open at that moment. */
const springOpen = (at) => ({
    scale: [[at - 0.25, 1, 1], [at - 0.05, 1.16, 0.8], [at + 0.08, 0.92, 1.16, 'out'], [at + 0.4, 1, 1, 'backOut']],
    frame: [[0, 0], [at, 1]],
});

/** A large chest that lands, rattles and bursts open, in all three colours. */
function missionBox(name, size, entrance) {
    const opensAt = 1.1;
    const colors = Object.keys(woods);
    const lengths = colors.flatMap((color) => [[`active_${color}`, 1.8], [`idle_${color}`, 3]]);
    const parts = colors.flatMap((color) => {
        const [shut, open] = [rewardChest(size, color), rewardChest(size, color, true)];
        const light = () => rotatingRays({ size: 1.6 * size, color: lights[color], scale: 1.25 });
        return [
            during(
                `active_${color}`,
                part(null, { alpha: 0, children: [light()] }, { alpha: [[opensAt, 0], [opensAt + 0.3, 1]] }),
                part(null, { children: [part([shut, open], standing(size), [wiggle(7, { at: 0.45, length: 0.45 }), springOpen(opensAt)])] }, entrance),
                flash({ at: opensAt, size: 1.8 * size, y: 30 }),
                sparkleBurst({ at: opensAt, count: 10, radius: size, art: coin(44), y: 40 }),
                sparkleBurst({ at: opensAt, radius: 0.9 * size, seed: 4, y: 40 }),
            ),
            during(
                `idle_${color}`,
                light(),
                part(open, standing(size), pulse(1.025, { cycles: 2 })),
                twinkles({ width: size, height: 0.7 * size, y: 50, size: 52 }),
            ),
        ];
    });
    skeleton(name, Object.fromEntries(lengths), ...parts);
}

missionBox('GameEffect/BoxAnimationActivity/BoxAnimation', 300, {
    move: [[0, 0, 420], [0.25, 0, 0, 'in'], [0.34, 0, 34, 'out'], [0.43, 0, 0, 'in']],
    alpha: [[0, 0], [0.1, 1]],
});
missionBox('GameEffect/BoxDailyActivity/BoxAnimation', 220, { scale: [[0, 0], [0.4, 1, 'backOut']] });

Object.keys(woods).forEach((color, index) => {
    const size = 140;
    const [shut, open] = [rewardChest(size, color), rewardChest(size, color, true)];
    skeleton(
        `GameEffect/DCAwardBox/DCAwardBox_${color}`,
        { [`close_${color}`]: 4, [`active_${color}`]: 1, [`open_${color}`]: 2.4 },
        during(`close_${color}`, part(shut, standing(size), wiggle(5, { at: 1.5 + 0.5 * index }))),
        during(`active_${color}`, part([shut, open], standing(size), [wiggle(9, { length: 0.35 }), springOpen(0.55)])),
        during(`open_${color}`, part(open, standing(size)), twinkles({ count: 3, width: 100, height: 60, y: 30, size: 32 })),
    );
});

skeleton(
    'GameEffect/DCAwardBox/DCBoxLight',
    { active: 1.4 },
    flash({ at: 0.5, size: 300 }),
    shockwave({ at: 0.55, size: 280 }),
    sparkleBurst({ at: 0.55, radius: 150 }),
);
