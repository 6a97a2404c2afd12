// The four lessons of how-to-play, and the demonstration of automatic moves. Places are from the felt's centre, y up.
import {
    art, circle, during, fade, icon, inner, linear, panel, part, picture, radial, rect, ring, roundButton, sheet, shownAt,
    skeleton, sparkleBurst, symbol, text, row,
} from '#kit';
import { cardBack, face, lifted } from './pieces.js';

const length = 7;
const travel = 0.7;
const flipTime = 0.3;
const cardScale = 1.14;
const overlap = 58;

const felt = art(
    620, 500,
    inner(620, 500, 0, 28, '#d9a63a'),
    inner(620, 500, 4, 28, radial(['#27975f', '#14633f'], [0.5, 0.45, 0.75])),
);
const slot = (sign) => art(102, 157, inner(102, 157, 2, 10, { fill: fade('black', 0.18), stroke: fade('white', 0.45), width: 3 }), sign);
const letterSlot = (letter) => slot(text(letter, 51, 78, { size: 64, fill: fade('white', 0.45) }));
const finger = icon('backhand-index-pointing-up-light-skin-tone', 120).padded(6).outlined('#7a4410', 2.5).shadowed({ x: 3, y: 5 });

const lying = (drawing, [x, y]) => part(drawing, { x, y, scale: cardScale });
const below = ([x, y], steps = 1) => [x, y - overlap * steps];
const sparkleAt = ([x, y], at) => sparkleBurst({ x, y, at, length: 0.7, count: 9, radius: 110, size: 36 });

/** A card that may turn face up at `turnsAt`, and goes to each of `moves`: [time, place]. */
function card([suit, number], [x, y], { turnsAt, moves = [], seconds = travel } = {}) {
    const offset = ([toX, toY]) => [toX - x, toY - y];
    const starts = [[x, y], ...moves.map(([, place]) => place)];
    const tracks = {};
    if (moves.length > 0)
        tracks.move = moves.flatMap(([at, place], index) => [[at, ...offset(starts[index])], [at + seconds, ...offset(place)]]);
    if (turnsAt === undefined) return part(lifted(face(suit, number)), { x, y, scale: cardScale }, tracks);

    const edgeOn = turnsAt + flipTime / 2;
    tracks.scale = [[turnsAt, 1, 1], [edgeOn, 0.02, 1.06, 'in'], [turnsAt + flipTime, 1, 1, 'out']];
    tracks.frame = [[0, 0], [edgeOn, 1]];
    return part([lifted(cardBack), lifted(face(suit, number))], { x, y, scale: cardScale }, tracks);
}

/** The hand, through its gestures: [time, from, to] is a drag, [time, place] a tap. */
function hand(...gestures) {
    const steps = gestures.map(([at, from, to]) => ({ at, from, to: to ?? from, end: at + (to ? travel : 0.1) }));
    const [first, last] = [steps[0], steps.at(-1)];
    const ripple = ({ at, from: [x, y] }) =>
        part(ring(130, 'white'), { x, y, alpha: 0, additive: true }, {
            scale: [[at - 0.1, 0.2], [at + 0.4, 1, 'out']],
            alpha: [[at - 0.1, 0], [at, 1], [at + 0.4, 0]],
        });
    return [
        steps.map(ripple),
        part(finger, { pivot: [0.43, 0.08], rotation: -28, alpha: 0 }, {
            move: steps.flatMap(({ at, from, to, end }) => [[at - 0.2, ...from], [at, ...from], [end, ...to], [end + 0.15, ...to]]),
            scale: steps.flatMap(({ at, end }) => [[at - 0.2, 1], [at, 0.86], [end, 0.86], [end + 0.15, 1]]),
            alpha: [[first.at - 0.6, 0], [first.at - 0.3, 1], [last.end + 0.3, 1], [last.end + 0.6, 0]],
        }),
    ];
}

/** The cards fade between two rounds, so that none is seen jumping back. */
const round = (...children) => part(null, { children }, { alpha: [[0, 0], [0.3, 1], [length - 0.35, 1], [length, 0]] });

const foundations = [-213, -71, 71, 213].map((x) => [x, 135]);
const foundationSlots = foundations.map((place) => lying(letterSlot('A'), place));

function buildUp() {
    const home = foundations[1];
    const turns = [[1, [-170, -115]], [2.7, [0, -115]], [4.4, [170, -115]]];
    return [
        foundationSlots,
        round(turns.map(([at, from], index) => card(['Hearts', index + 1], from, { moves: [[at, home]] }))),
        turns.map(([at]) => sparkleAt(home, at + travel)),
        hand(...turns.map(([at, from]) => [at, from, home])),
    ];
}

function buildDown() {
    const [left, middle, right] = [[-180, 85], [0, 85], [180, 85]];
    const turns = [[1, middle, below(left)], [2.8, right, below(left, 2)], [4.6, middle, below(left, 3)]];
    return [
        [left, middle, right].map((place) => lying(slot(), place)),
        round(
            card(['Spades', 9], left),
            card(['Spades', 12], middle, { turnsAt: 5.3 }),
            card(['Hearts', 4], right, { turnsAt: 3.5 }),
            // The six lies under the eight at first and over it in the end, so it is two parts.
            part(null, { children: card(['Diamonds', 6], middle, { turnsAt: 1.7 }) }, { alpha: [[0, 1], [4.6, 0, 'hold']] }),
            card(['Hearts', 8], middle, { moves: [[1, below(left)]] }),
            card(['Clubs', 7], right, { moves: [[2.8, below(left, 2)]] }),
            part(null, { children: card(['Diamonds', 6], middle, { moves: [[4.6, below(left, 3)]] }) }, { alpha: [[0, 0], [4.6, 1, 'hold']] }),
        ),
        hand(...turns),
    ];
}

function fillGap() {
    const [gap, pile, other] = [[-180, 85], [0, 85], [180, 85]];
    const king = below(pile, 0.5);
    return [
        [gap, pile, other].map((place) => lying(letterSlot('K'), place)),
        round(
            card(['Diamonds', 5], pile, { turnsAt: 2 }),
            card(['Clubs', 3], other, { turnsAt: 4.5 }),
            card(['Spades', 13], king, { moves: [[1.3, gap]] }),
            card(['Hearts', 12], below(king), { moves: [[1.3, below(gap)]] }),
            card(['Clubs', 11], below(other, 0.5), { moves: [[3.8, below(gap, 2)]] }),
        ),
        sparkleAt(gap, 2),
        hand([1.3, below(king, -1.2), below(gap, -1.2)], [3.8, below(other, 0.5), below(gap, 2)]),
    ];
}

function drawFromStock() {
    const [stock, waste, column] = [[200, 135], [50, 135], [-170, -70]];
    const drawn = (held, at, ...onwards) => card(held, stock, { turnsAt: at + 0.1, moves: [[at, waste], ...onwards] });
    return [
        [stock, waste].map((place) => lying(slot(), place)),
        round(
            lying(lifted(cardBack), [stock[0] + 4, stock[1] - 4]),
            card(['Clubs', 10], column),
            card(['Diamonds', 7], [170, -110]),
            drawn(['Spades', 4], 1),
            drawn(['Hearts', 9], 2.6, [4.4, below(column)]),
        ),
        sparkleAt(below(column), 4.4 + travel),
        hand([1, stock], [2.6, stock], [4.4, waste, below(column)]),
    ];
}

const lessons = { active1: buildUp, active2: buildDown, active3: fillGap, active4: drawFromStock };
skeleton(
    'GameEffect/Course/Course',
    Object.fromEntries(Object.keys(lessons).map((name) => [name, length])),
    part(felt),
    Object.entries(lessons).map(([name, lesson]) => during(name, lesson())),
);

const flights = [['Spades', 1, 0, 0], ['Hearts', 1, 2, 1], ['Spades', 2, 3, 0], ['Diamonds', 1, 1, 2], ['Hearts', 2, 2, 1], ['Spades', 3, 0, 0]];
const flightAt = (index) => 0.9 + 0.8 * index;
const columnAt = (column) => [foundations[column][0], -110];
skeleton(
    'GameEffect/AutoCard/AutoCard',
    { idle: length },
    part(felt),
    foundationSlots,
    round(
        foundations.map((_, column) => lying(lifted(cardBack), below(columnAt(column), -0.4))),
        flights.map(([suit, number, column, home], index) => {
            const shown = card([suit, number], columnAt(column), { moves: [[flightAt(index), foundations[home]]], seconds: 0.45 });
            const before = flights.findIndex((flight) => flight[2] === column);
            const uncovered = flightAt(before) + 0.3;
            return before === index ? shown : part(null, { children: shown }, { alpha: [[0, 0], [uncovered, 0], [uncovered + 0.2, 1]] });
        }),
    ),
    flights.map(([, , , home], index) => sparkleAt(foundations[home], flightAt(index) + 0.45)),
);

const divider = (w) => art(w, 6, rect(0, 1, w, 4, linear([fade('gold', 0), 'gold', fade('gold', 0)], [0, 0, 1, 0])));
picture('AlertLayer/setBg.webp', shownAt(1.6, panel(680, 1000, { header: 118 })));
sheet('AlertLayer/HowToPlayLayer', {
    dot: art(22, 22, circle(11, 11, 9, '#ffe08a')),
    arrow_lfet: roundButton(84, 'blue', 'left'),
    arrow_right: roundButton(84, 'blue', 'right'),
    corner: shownAt(1.6, row(['spade', 'heart', 'club', 'diamond'].map((suit) => symbol(suit, 22, 'gold')), 14)),
    link: shownAt(1.6, divider(600)),
});
