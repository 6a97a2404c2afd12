// Cuts each set into the frames that the game puts a face together from, and shows four cards of it as its preview.
import { art, path, row, sheet } from '#kit';
import { cardHeight, cardWidth, suitShapes } from '../card.js';
import { blanks } from './blanks.js';
import { rankNames } from './ranks.js';
import { sets } from './sets.js';

const pixelsPerPoint = 1.6;
const courtNames = ['RoleJ', 'RoleQ', 'RoleK'];
const isRed = (suit) => suit === 'Hearts' || suit === 'Diamonds';

/** The game's own table (CardData.cpp): the blank, then the points by which suit, number and big suit are moved. */
const placements = {
    0: [0, 5, 0, 0, 0],
    1: [1, 5, 1, 1, 5],
    2: [2, 5, 0, 0, 2],
    3: [3, 5, 0, 0, 5],
    4: [4, 7, 2, 2, 9.4],
    5: [5, 5, 0, 0, 5],
    6: [6, 5, 0, 0, 3],
    7: [7, 5, -2, -2, 0],
    8: [0, 5, 0, 0, 0],
    10: [0, 5, 0, 0, 0],
    15: [0, 0, -5, -8, -3],
    other: [0, 0, -5, -5, -3],
};

/** Where the game hangs a set's frames, in pixels from the card's top left, and how much it enlarges the ranks. */
function layoutOf(id) {
    const [blank, ...points] = placements[id] ?? placements.other;
    const [suitX, rankY, rankX, suitY] = points.map((value) => value * pixelsPerPoint);
    return {
        blank: blanks[blank],
        top: rankY + 8,
        left: rankX + 8,
        right: cardWidth - suitX,
        pipFoot: cardHeight * 0.936 - suitY,
        courtFoot: cardHeight * 0.949,
        enlarged: id === 0 || id === 8 ? 1.1 : 1.19,
    };
}

// Every set's ink lands in the same places on the card, wherever its frames hang; the frames' margins make it up.
// The rank stays inside the strip that a lower card of the waste shows, and so does the small suit under it; the
// rank and the big corner suit sit above the top 30 points that a covered card shows.
const corner = { inset: 5, foot: 46.5, rankWidth: 23, suitSize: 38 };
const index = { left: 4, x: 16.5, y: 64, size: 19, foot: 76 };
const court = { width: 88, height: 96, top: 53 };
// The court's panel leaves its top left corner to the index, in the panel's pixels.
const notch = { width: 23, height: 24 };

function rankFrame(set, layout, rank, color) {
    const bleed = 2; // for outlines and shadows
    const [x, y] = [layout.left, layout.top].map((edge) => Math.max(0.5, (corner.inset - edge) / layout.enlarged));
    const width = (corner.rankWidth - Math.max(0, layout.left - corner.inset)) / layout.enlarged;
    const height = (corner.foot - layout.top) / layout.enlarged - y;
    const ink = art(width, height, set.ranks(rank, color, { width, height }));
    return art(x + width + bleed, y + height * 1.13 + bleed, ink.at(x, y, { anchor: [0, 0] }));
}

function suitSign(set, suit, color, size) {
    return set.drawSuit?.(suit, color, size) ?? art(100, 100, path(suitShapes[suit], color)).fit(size);
}

/** The suit in the top right corner, and the small one under the rank: the frame reaches across to the left edge. */
function smallSuitFrame(set, layout, suit, color) {
    const size = Math.min(corner.suitSize, layout.right - 56);
    const [left, top] = [layout.right - index.left, layout.top];
    const [right, high] = [Math.min(layout.right, cardWidth - corner.inset), Math.max(layout.top, 9)];
    const small = suitSign(set, suit, color, set.drawSuit ? 22 : index.size);
    return art(
        left,
        index.foot - top,
        suitSign(set, suit, color, size).at(right - size / 2 - index.left, Math.round(high - top) + size / 2),
        small.at(index.x - index.left, index.y - top),
    );
}

function bigSuitFrame(set, layout, suit, color) {
    const size = Math.min(set.ornament ? 66 : 70, layout.pipFoot - 70);
    const sign = set.drawSuit?.(suit, color, size) ?? art(100, 100, set.pip(suitShapes[suit], color, suit)).fit(size);
    const centre = Math.min(set.ornament ? 100 : 106, layout.pipFoot - size / 2 - 1);
    const whole = art(cardWidth, cardHeight, set.ornament, sign.at(cardWidth / 2, centre));
    return whole.cropped(4, court.top, cardWidth - 8, layout.pipFoot - court.top);
}

/** A rounded panel without its top left corner, which is the index's. */
function notchedPanel(width, height, inset, radius) {
    const [x0, y0, x1, y1] = [inset, inset, width - inset, height - inset];
    const [nx, ny] = [notch.width - inset, notch.height - inset];
    const r = radius;
    return (
        `M${nx + r} ${y0}H${x1 - r}Q${x1} ${y0} ${x1} ${y0 + r}V${y1 - r}Q${x1} ${y1} ${x1 - r} ${y1}` +
        `H${x0 + r}Q${x0} ${y1} ${x0} ${y1 - r}V${ny + r}Q${x0} ${ny} ${x0 + r} ${ny}` +
        `H${nx - r}Q${nx} ${ny} ${nx} ${ny - r}V${y0 + r}Q${nx} ${y0} ${nx + r} ${y0}Z`
    );
}

function courtFrame(set, figure) {
    const { width, height } = court;
    const frame = set.frame && path(notchedPanel(width, height, 0.75, 5.5), { stroke: set.frame, width: 1.5 });
    return art(100, 109, set.backdrop, figure)
        .scaled(width / 100)
        .masked(art(width, height, path(notchedPanel(width, height, 0, 6), 'white')))
        .with(frame);
}

function framesOf(set, layout) {
    const frames = {};
    for (const suit of Object.keys(suitShapes)) {
        set.courts(suit).forEach((figure, rank) => {
            frames[`${courtNames[rank]}/${suit}`] = courtFrame(set, figure);
        });
        const color = isRed(suit) ? set.red : set.black;
        frames[suit] = bigSuitFrame(set, layout, suit, color);
        frames[`${suit}Small`] = smallSuitFrame(set, layout, suit, color);
    }
    // The suit-blind court pictures, for whoever asks for a court without its suit.
    for (const name of courtNames) frames[name] = frames[`${name}/Spades`];
    rankNames.forEach((rank, place) => {
        frames[`NumRed/${place + 1}`] = rankFrame(set, layout, rank, set.red);
        frames[`NumBlack/${place + 1}`] = rankFrame(set, layout, rank, set.black);
    });
    return frames;
}

const cuts = sets.map((set, id) => framesOf(set, layoutOf(id)));

/** A whole face, put together as the game does it. */
export function wholeFace(id, suit, number) {
    const [frames, layout] = [cuts[id], layoutOf(id)];
    const figure = frames[`${courtNames[number - 11]}/${suit}`];
    const rank = frames[`${isRed(suit) ? 'NumRed' : 'NumBlack'}/${number}`];
    return layout.blank.with(
        (figure ?? frames[suit]).at(cardWidth / 2, figure ? layout.courtFoot : layout.pipFoot, { anchor: [0.5, 1] }),
        frames[`${suit}Small`].at(layout.right, layout.top, { anchor: [1, 0] }),
        rank.at(layout.left, layout.top, { anchor: [0, 0], scale: layout.enlarged }),
    );
}

const previewHand = [
    ['Spades', 1],
    ['Hearts', 13],
    ['Clubs', 12],
    ['Diamonds', 11],
];
const preview = (id) =>
    row(
        previewHand.map((held) => wholeFace(id, ...held)),
        24,
    );

cuts.forEach((frames, id) => {
    sheet(`CardSuit/CardSuit_${id}`, frames, { texture: 'webp' });
    sheet('AlertLayer/ThemesCardPreview', { [`cf__${id}`]: preview(id) });
});
sheet('GameLayer/CardBack/CardBack', Object.fromEntries(blanks.map((blank, id) => [`cardFace${id}`, blank])), {
    texture: 'webp',
});
