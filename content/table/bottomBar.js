// The buttons along the table's bottom edge, and the wand above them.
import {
    art, circle, during, fade, glow, icon, linear, lit, metal, part, radial, rect, roundButton, sheet, skeleton, symbol, texts,
    twinkles, wand, wave,
} from '#kit';

const tray = art(
    24, 136,
    rect(0, 0, 24, 6, linear([fade('black', 0), fade('black', 0.25)])),
    rect(0, 6, 24, 130, linear([fade('#0b3a3f', 0.9), fade('#041c22', 0.96)])),
    rect(0, 6, 24, 2, fade('#f2c761', 0.85)),
);

const sign = (picture) => picture.padded(4).shadowed({ y: 2, blur: 2, opacity: 0.5 });

const wandButton = art(
    116, 116,
    circle(58, 61, 53, fade('black', 0.3)),
    circle(58, 57, 52, { fill: metal(), stroke: '#8a4a08', width: 1.5 }),
    circle(58, 57, 45, radial(['#35b6e8', '#123f8f'], [0.4, 0.3, 0.75])),
    wand(82).flipped().at(54, 59),
    circle(95, 29, 19.5, { fill: lit('ruby'), stroke: 'white', width: 2 }), // under the count
);

sheet('GameLayer/BottomLayer', {
    bg: tray,
    Btn_seting: sign(icon('gear', 62)),
    Btn_theme: sign(icon('artist-palette', 62)),
    Btn_hint: sign(icon('light-bulb', 62)),
    Btn_undoIcon: sign(roundButton(62, 'blue', 'undo')),
    btn_magicStick: wandButton,
});

// Three cards in a hand. They fan out and hop when the deal is stuck.
const smallCard = (suit, color) =>
    art(46, 64, rect(2, 2, 42, 60, { fill: linear(['#ffffff', '#f1e6cf']), stroke: '#6b5a3c', width: 1.5, r: 6 }), symbol(suit, 28, color));

const inHand = (picture, rotation) =>
    part(picture, { x: rotation * 0.2, y: -34, rotation, pivot: [0.5, 1] }, {
        idle: (seconds) => ({
            rotate: wave(seconds, 0, rotation * 0.75),
            move: wave(seconds, [0, 0], [0, rotation ? 6 : 14]),
        }),
        idle_stop: { rotate: [[0, rotation * 0.4], [0.3, 0, 'backOut']] },
    });

skeleton(
    'GameEffect/NewGame/NewGame',
    { idle: 0.9, idle_stop: 0.3 },
    during('idle', part(glow(150), { additive: true }, (seconds) => ({ alpha: wave(seconds, 0.3, 1) }))),
    inHand(smallCard('club', '#22303a'), -22),
    inHand(smallCard('spade', '#22303a'), 22),
    inHand(smallCard('heart', '#d9263a'), 0),
    during('idle', twinkles({ points: [[-50, 30], [48, 38], [6, 52]], size: 30 })),
);

texts({
    bottomLayer_btn_Undo:
        'Undo | 撤销 | 復原 | Отмена | Desfazer | Zurück | Annuler | Deshacer | Cofnij | Annulla | Terug | 戻す | 되돌리기 | Hoàn\u00a0tác',
    GameLayer_btn_Autocomplete:
        'Auto Finish | 自动完成 | 自動完成 | Завершить | Completar | Auflösen | Terminer | Completar | Dokończ | Completa | Afmaken | 自動クリア | 자동 완성 | Tự hoàn\u00a0tất',
    CardLayer_DotAgain:
        'Don’t show again | 不再显示 | 不再顯示 | Больше не показывать | Não mostrar de novo | Nicht mehr anzeigen | Ne plus afficher | No volver a mostrar | Nie pokazuj więcej | Non mostrare più | Niet meer tonen | 今後表示しない | 다시 보지 않기 | Không hiện lại',
});
