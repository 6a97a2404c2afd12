// Paper for cards, chimes for coins, wood for the interface; whatever has a tune is in C major.
import { bell, chime, horn, marimba, melody, noise, seeded, sound, times, tone } from '#kit';

const soft = { level: 0.6 };
const hall = { room: 0.35 };

/** A card's edge leaving the pack and landing. */
const flick = (at, pitch = 2600, gain = 1) => [
    noise(pitch, { at, length: 0.06, to: pitch * 0.6, attack: 0.006, gain }),
    noise(520, { at: at + 0.014, length: 0.04, gain: gain * 1.2 }),
];
const riffle = (count, seconds, from, to, at = 0) =>
    times(count, (card) =>
        flick(at + (seconds * card) / count, from + ((to - from) * card) / count, 0.65 + 0.35 * Math.sin(card * 2.4)),
    );
const whoosh = (from, to, length, { at = 0, gain = 1 } = {}) =>
    noise(from, { at, to, length, attack: length * 0.45, decay: 2.5, focus: 1.6, gain });
const thud = (pitch, at = 0, gain = 1) => [
    tone(pitch, { at, to: pitch * 0.55, length: 0.16, gain }),
    noise(pitch * 4, { at, length: 0.05, gain }),
];
const drop = (pitch, at = 0, gain = 1) =>
    tone(pitch, { at, to: pitch * 2.3, length: 0.09, attack: 0.008, decay: 3, gain });
const chord = (instrument, notes, options) => melody(instrument, notes, { step: 0.012, gain: 0.6, ...options });

function glitter(count, seconds, { at = 0, gain = 0.3, notes = ['C7', 'D7', 'E7', 'G6', 'A6', 'G7'] } = {}) {
    const random = seeded(count);
    const glint = (index) => ({
        at: at + (seconds * (index + random())) / count,
        gain: gain * (1 - (0.6 * index) / count),
    });
    return times(count, (index) => chime(random.pick(notes), glint(index)));
}

// The interface
sound('button.mp3', [marimba('G5', { length: 0.09 }), tone(330, { to: 240, length: 0.05, gain: 0.6 })], soft);
sound('tipsShow.mp3', [drop(440), marimba('E6', { at: 0.07, gain: 0.6 })], { level: 0.7 });
sound('numberChange.mp3', melody(marimba, 'C6 D6 C6 E6 D6 F6 E6 G6', { step: 0.055, length: 0.06 }), soft);
sound('down.wav', [thud(260), noise(1500, { length: 0.03, gain: 0.5 })], soft);

// Cards
sound('singleCardDeal.ogg', flick(0), soft);
sound('cardOpen.mp3', [whoosh(1100, 3200, 0.09, { gain: 0.7 }), flick(0.06, 2000)], soft);
sound('cardDeal.mp3', riffle(22, 0.9, 2200, 2900), soft);
sound('cardDeal_FroBottom.mp3', [whoosh(400, 1500, 0.35), riffle(20, 0.85, 1700, 3300, 0.15)], soft);
sound('cardDeal_FroMid.mp3', [riffle(14, 0.3, 3000, 2200), riffle(14, 0.6, 2000, 2800, 0.42)], soft);
sound('cardDeal_FroTop.mp3', [whoosh(1800, 600, 0.3), riffle(18, 0.85, 3300, 1800, 0.15)], soft);
sound('cardDeal_FroTopSweep.mp3', [whoosh(600, 2600, 0.9), riffle(30, 0.75, 2000, 3400, 0.1)], soft);
sound('shake.mp3', melody(marimba, 'E4 C4', { step: 0.09, length: 0.14 }), { level: 0.8 });
sound('cardTip.mp3', melody(bell, 'A5 E6', { step: 0.1, length: 0.4 }), { ...soft, room: 0.2 });
sound('moveTip.mp3', tone('E5', { to: 'B5', length: 0.18, attack: 0.02, decay: 3 }), soft);
sound(
    'magicStcikShow.mp3',
    [whoosh(900, 5000, 0.6, { gain: 0.4 }), melody(chime, 'C6 D6 E6 G6 A6 C7 D7 E7 G7', { step: 0.05 })],
    hall,
);

// The foundations climb the scale, a note for each card of a streak.
'C5 D5 E5 F5 G5 A5 B5 C6 D6 E6'.split(' ').forEach((note, index) => {
    const voices = [marimba(note), bell(note, { length: 0.5, gain: 0.5 }), flick(0, 2400, 0.25)];
    sound(`suitScore${index + 1}.mp3`, voices, { level: 0.85, room: 0.2 });
});

// Coins and prizes
sound('gold.mp3', [chime('G6', { length: 0.08 }), chime('C7', { at: 0.05 })], soft);
sound('moreGold.mp3', glitter(22, 0.85, { gain: 1 }), { level: 0.8, room: 0.2 });
sound('feedGold.mp3', [drop(520), melody(chime, 'E6 A6 E7', { at: 0.06, step: 0.06, gain: 0.7 })], { level: 0.75 });
sound('addExp.mp3', [tone('G5', { to: 'D6', length: 0.1, decay: 2 }), chime('D7', { at: 0.07, gain: 0.4 })], soft);
sound('bonus.mp3', [melody(bell, 'G5 C6 E6 G6'), glitter(6, 0.4, { at: 0.3 })], hall);
sound('normalBon.mp3', [melody(marimba, 'C5 G5 C6', { step: 0.09 }), bell('E6', { at: 0.27 })], hall);
sound('collectionBonus.mp3', [drop(660, 0, 0.6), chord(bell, 'G5 D6', { at: 0.04, length: 0.35 })], { level: 0.8 });
sound(
    'dailyBonusDisplay.mp3',
    [melody(bell, 'F5 A5 C6 G5 B5 D6', { step: 0.075 }), chord(bell, 'E6 G6 C7', { at: 0.5, length: 0.9 })],
    hall,
);
sound(
    'treasureDigGet.mp3',
    [thud(180), melody(bell, 'A5 C6 E6 A6', { at: 0.1, step: 0.06, gain: 0.6 }), glitter(5, 0.3, { at: 0.3 })],
    hall,
);
sound('boxDrop.mp3', [thud(170), thud(210, 0.17, 0.45), glitter(3, 0.12, { at: 0.03, gain: 0.08 })]);
sound(
    'boxOpen.mp3',
    [
        thud(320, 0, 0.7),
        whoosh(500, 3000, 0.35, { gain: 0.6 }),
        chord(bell, 'C5 G5 C6 E6', { at: 0.22, step: 0.04, length: 1 }),
        glitter(9, 0.6, { at: 0.35 }),
    ],
    hall,
);
sound(
    'LockBreak.mp3',
    [
        noise(3200, { length: 0.05, focus: 3 }),
        chime(880, { length: 0.12 }),
        thud(240, 0.09),
        melody(chime, 'B6 G6 E6 D7', { at: 0.1, step: 0.05, gain: 0.4 }),
    ],
    { room: 0.2 },
);

// Wins
const finale = (at, length) => [
    chord(horn, 'C4 G4 E5 C6', { at, length, decay: 3, gain: 0.4 }),
    bell('C6', { at, length }),
];
sound(
    'gameSuccess.mp3',
    [melody(horn, 'G4 C5 E5 G5', { step: 0.13, length: 0.18 }), finale(0.55, 1.2), glitter(8, 0.8, { at: 0.6 })],
    hall,
);
sound(
    'gameSuccessWow.mp3',
    [
        melody(horn, 'C5 C5 C5', { step: 0.11, length: 0.1 }),
        chord(horn, 'F4 A4 F5', { at: 0.33, length: 0.34 }),
        chord(horn, 'G4 B4 G5', { at: 0.68, length: 0.34 }),
        finale(1.03, 1.5),
        melody(bell, 'C6 E6 G6 C7 E7', { at: 1.03, gain: 0.4 }),
        glitter(14, 1.1, { at: 1.3 }),
    ],
    hall,
);

// The aquarium
sound('bubble.mp3', [drop(380), drop(520, 0.09, 0.7), drop(450, 0.2, 0.5)], { level: 0.7 });
sound('bubbleBreak.mp3', [drop(900), noise(3600, { length: 0.025, gain: 0.6 })], { level: 0.7 });
sound('touchFish.mp3', [whoosh(500, 1100, 0.22, { gain: 0.8 }), drop(300, 0.03), drop(640, 0.13, 0.5)], soft);

// The league
sound(
    'pkVs.mp3',
    [whoosh(300, 2600, 0.3), thud(130, 0.27, 1.4), chord(horn, 'A3 E4 A4', { at: 0.27, length: 0.7, decay: 4 })],
    hall,
);
sound(
    'RankMatched.mp3',
    [melody(horn, 'G4 C5', { step: 0.12, length: 0.14 }), chord(bell, 'G5 C6', { at: 0.24 })],
    hall,
);
sound(
    'RankMoveUp.mp3',
    [
        whoosh(500, 2800, 0.7, { gain: 0.5 }),
        melody(marimba, 'C5 D5 E5 G5 A5 C6 D6 E6', { step: 0.07 }),
        bell('G6', { at: 0.56 }),
    ],
    hall,
);
