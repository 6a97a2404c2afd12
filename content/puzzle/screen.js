// The collection's screen: a picture on the wall of a reading room, over a shelf. And its help.
import {
    art, circle, closeButton, confetti, fade, flash, headerBand, icon, inner, jigsawPiece, line, linear, lit, metal, part,
    path, pictures, plate, radial, rect, roundButton, sheet, shownAt, skeleton, sparkleBurst, suitPattern, symbol, text,
    texts, times,
} from '#kit';
import { drawings } from './drawings.js';
import { chipCount, height, outline, width } from './jigsaw.js';

const wall = art(
    768,
    1664,
    rect(0, 0, 768, 1664, radial(['#238299', '#12566b', '#0a3443'], [0.5, 0.42, 0.75])),
    times(8, (stripe) => rect(24 + stripe * 96, 0, 48, 1664, fade('white', 0.03))),
    rect(0, 0, 768, 1664, suitPattern()),
);

const [frameWidth, frameHeight] = [width + 88, height + 88];
const moulding = (inset, style) => inner(frameWidth, frameHeight, inset, inset + 8, style);
const frame = art(
    frameWidth,
    frameHeight,
    moulding(0, '#4a2408'),
    moulding(2, metal()),
    moulding(10, linear(['#a5622c', '#6f3a16'], [0, 0, 1, 1])),
    moulding(21, { stroke: fade('#ffd9a0', 0.25), width: 2 }),
    moulding(32, metal()),
    rect(42, 42, width + 4, height + 4, '#3a1c06'),
    [[21, 21], [frameWidth - 21, 21], [21, frameHeight - 21], [frameWidth - 21, frameHeight - 21]].map(([x, y]) =>
        circle(x, y, 7, { fill: lit('gold'), stroke: '#4a2408', width: 1.5 }),
    ),
);

const shelf = art(
    768,
    84,
    rect(0, 0, 768, 36, linear(['#a5622c', '#d99a55'])),
    rect(0, 36, 768, 48, linear(['#8a4e20', '#5a2e10'])),
    line(0, 36, 768, 36, '#f3c588', 2),
);

const folder = 'AlertLayer/PuzzleLayer';
pictures({
    [`${folder}/PuzzleLayerBG.webp`]: shownAt(1.6, wall, { soft: true }),
    [`${folder}/topBg.png`]: headerBand(768, 214),
    [`${folder}/bottomBg.png`]: shelf,
    [`${folder}/book.png`]: icon('books', 150, { shadow: true }).padded(18, 0),
    [`${folder}/flower.png`]: icon('potted-plant', 170, { shadow: true }).padded(10, 0),
    [`${folder}/ChipBg.png`]: frame.padded(24).shadowed({ y: 8, blur: 7, opacity: 0.5 }),
    [`${folder}/hui.png`]: shownAt(2.5, art(width, height, rect(0, 0, width, height, radial(['#5d7480', '#374b57'], [0.5, 0.45, 0.8]))), { soft: true }),
    [`${folder}/chipLine.png`]: art(width, height, times(chipCount, (chip) => path(outline(chip), { stroke: '#8fa6b1', width: 1.5 }))),
});

sheet(`${folder}/PuzzleLayer`, {
    close: closeButton(),
    help: roundButton(84, 'blue', 'help'),
    progressTimerBg: art(140, 140, circle(70, 70, 68, metal()), circle(70, 70, 64, '#082b38'), circle(70, 70, 46, lit('ivory'))),
    progressTimer: art(140, 140, circle(70, 70, 55, { stroke: '#7be04a', width: 14 })),
    labelBg: plate(200, 66, { color: '#0b3442', radius: 33, rim: '#d9a63a' }),
});

const card = (sign, color) =>
    art(96, 136, inner(96, 136, 1, 10, { fill: 'white', stroke: '#8fa6b1', width: 2 }), text('A', 20, 26, { size: 34, fill: color }), symbol(sign, 26, color).at(74, 24));
const miniature = drawings[0].scaled(0.24).clipped(6);

sheet('AlertLayer/PuzzleHelpLayer', {
    icon1: art(190, 180, card('spade', 'ink').at(72, 88, { rotate: -12 }), card('heart', 'ruby').with(jigsawPiece(70).at(50, 86)).at(118, 92, { rotate: 9 })),
    icon2: art(190, 180, icon('trophy', 150, { shadow: true }).at(85, 85), jigsawPiece(76).at(146, 132, { rotate: 14 })),
    icon3: art(190, 180, miniature.padded(5).outlined('gold', 5).at(85, 90), jigsawPiece(64).at(150, 140, { rotate: -12 })),
    arrows: symbol('down', 70, lit('gold')).padded(6).outlined('#8a4a08', 2.5),
});

// The light is at its brightest half a second in, when the chips give way to the whole picture.
const sheen = art(width / 5, height / 5, rect(0, 0, width / 5, height / 5, radial(['white', '#ffe9a0'])));
skeleton(
    'GameEffect/PuzzleFinish/PuzzleFinish',
    { active: 1.84 },
    part(sheen, { scale: 5, alpha: 0 }, { alpha: [[0.2, 0], [0.5, 1, 'in'], [1.1, 0, 'out']] }),
    flash({ size: 1000, at: 0.4, length: 0.8 }),
    sparkleBurst({ count: 22, radius: 420, size: 70, at: 0.5 }),
    confetti({ at: 0.5, y: -60 }),
);

// En | Zh | Zht | Ru | Pt | De | Fr | Sp | Pl | It | Nl | Ja | Ko | Vi
texts({
    PuzzleLayer_Title: `Puzzles | 拼图 | 拼圖 | Пазлы | Quebra-cabeças | Puzzles | Puzzles | Puzles | Puzzle | Puzzle
        | Puzzels | パズル | 퍼즐 | Ghép\u00a0hình`,
    PuzzleLayer_Tip_1: `Find pieces on the cards | 在纸牌上寻找拼\u2060图碎片 | 在紙牌上尋找拼\u2060圖碎片
        | Ищите кусочки на картах | Encontre peças nas cartas | Finde Puzzleteile auf den Karten
        | Trouvez des pièces sur les cartes | Busca piezas en las cartas | Szukaj puzzli na kartach
        | Trova i pezzi del puzzle sulle carte | Vind puzzelstukjes op de kaarten | カードについたピースを探そう
        | 카드에서 퍼즐\u00a0조각을 찾으세요 | Tìm mảnh\u00a0ghép trên lá\u00a0bài`,
    PuzzleLayer_Tip_2: `Win the game to keep them | 赢得牌局即可获得碎片 | 贏得牌局即可獲得碎片
        | Победите — и они ваши | Vença para guardá-las | Gewinne, um sie zu behalten
        | Gagnez pour les garder | Gana y quédatelas | Wygraj, aby je zatrzymać | Vinci per tenerli
        | Wie wint, mag ze houden | 勝つとピースを獲得 | 승리하면 조각을 얻어요 | Thắng ván để giữ chúng`,
    PuzzleLayer_Tip_3: `Finish a picture with 48 pieces | 集齐48块完成一幅画 | 集齊48塊完成一幅畫
        | Соберите 48 кусочков\u00a0— и картина готова | Junte 48 e complete o quadro | 48 Teile ergeben ein Bild
        | Réunissez-en 48 pour un tableau | Reúne 48 y completa el cuadro | Zbierz 48, aby ułożyć obraz
        | Raccogline 48 per un quadro | Met 48 stukjes is het plaatje af | 48個集めて絵を完成させよう
        | 48개를 모아 그림을 완성하세요 | Gom 48 mảnh để ghép tranh`,
});
