// The rating card of four steps. Its words are pictures, in English, Chinese and German.
import { art, clip, column, icon, inner, lettering, linear, path, picture, rect, row, sheet, shownAt, star, symbol, times } from '#kit';

const folder = 'AlertLayer/RateUsLayer/';
const [paper, ink, softInk, accent, red] = ['#fafafa', '#22303a', '#55626b', '#0d7350', '#e5384b'];

for (const [step, h] of Object.entries({ One: 600, Two: 800, Three: 830, Four: 450 })) {
    const card = inner(680, h, 0, 28, paper);
    const stripe = rect(0, 0, 680, 16, linear(['#1f9d64', '#f2bd3c', red], [0, 0, 1, 0]));
    picture(`${folder}RateStep${step}Bg.pvr.ccz`, shownAt(1.6, art(680, h, card, clip(card, stripe))));
}

const ratingStar = (size, style) => art(size, size, star(size / 2, size * 0.54, size * 0.46, style, { inner: 0.5 }));
const redStar = (size) => ratingStar(size, { fill: red, stroke: red, width: 3 });

sheet(`${folder}RateUsLayer`, {
    star_none: ratingStar(84, { stroke: '#7c8890', width: 4 }),
    star_red: redStar(84),
    arrow: art(70, 70, path('M8 60Q44 60 46 10M30 24L46 8L60 26', { stroke: red, width: 6 })),
    nochoose_icon: art(48, 48, inner(48, 48, 3, 12, { stroke: '#7c8890', width: 4 })),
    choose_icon: art(48, 48, inner(48, 48, 1, 12, accent), symbol('check', 30, 'white')),
});

const wording = {
    En: {
        sheet: 'GoogleRateLayer',
        question: ['Enjoying Redudavuv?', ['Your opinion helps us make', 'the game even better.'], 'Tap a star to rate it'],
        verdicts: ['Not for me', 'Could be better', "It's okay", 'I like it', 'I love it!'],
        store: ['Thank you!', ['Would you share your five stars', 'in the store as well?']],
        feedback: ['What bothers you?', 'Too many ads', 'Deals are too hard', 'Deals are too easy', 'Cards are hard to read', 'The game is slow', 'Something else'],
        thanks: 'Thanks for playing!',
        buttons: ['CLOSE', 'NEXT', 'CANCEL', 'TO THE STORE', 'NEXT', 'DONE'],
    },
    Zh: {
        sheet: 'GoogleRateLayer_Zh',
        question: ['喜欢 Redudavuv 吗？', ['你的意见能帮助我们', '把游戏做得更好。'], '点击星星来评分'],
        verdicts: ['不喜欢', '有待改进', '还可以', '喜欢', '太棒了！'],
        store: ['谢谢你！', ['愿意在应用商店里', '也给我们五颗星吗？']],
        feedback: ['哪里不满意？', '广告太多', '牌局太难', '牌局太简单', '牌面看不清', '游戏卡顿', '其他原因'],
        thanks: '感谢你的游玩！',
        buttons: ['关闭', '下一步', '取消', '前往商店', '下一步', '完成'],
    },
    De: {
        sheet: 'GoogleRateLayer_De',
        question: ['Gefällt dir Redudavuv?', ['Deine Meinung hilft uns,', 'das Spiel zu verbessern.'], 'Tippe auf einen Stern'],
        verdicts: ['Schlecht', 'Geht so', 'Ganz okay', 'Gefällt mir', 'Großartig!'],
        store: ['Vielen Dank!', ['Gibst du uns die fünf Sterne', 'auch im Store?']],
        feedback: ['Was stört dich?', 'Zu viel Werbung', 'Spiele sind zu schwer', 'Spiele sind zu leicht', 'Karten sind schlecht lesbar', 'Das Spiel ist langsam', 'Etwas anderes'],
        thanks: 'Danke fürs Spielen!',
        buttons: ['SCHLIESSEN', 'WEITER', 'ABBRECHEN', 'ZUM STORE', 'WEITER', 'FERTIG'],
    },
};

const faces = ['crying-face', 'slightly-frowning-face', 'neutral-face', 'smiling-face-with-smiling-eyes', 'star-struck'];

for (const [language, words] of Object.entries(wording)) {
    const line = (phrase, size, color, font = 'regular') =>
        lettering(phrase, { language, size, font, face: [color, color], outlineWidth: 0, maxWidth: 570 });
    const heading = (phrase) => line(phrase, 50, ink, 'bold');
    const body = (lines) => art(570, 100, lines.map((phrase, i) => line(phrase, 36, softInk).at(0, 26 + 48 * i, { anchor: [0, 0.5] })));
    const label = (phrase, color = accent) => line(phrase, 32, color, 'bold');
    const [close, rate, cancel, toStore, submit, done] = words.buttons;
    const [feedbackTitle, ...reasons] = words.feedback;

    sheet(
        folder + words.sheet,
        {
            content_click_1: heading(words.question[0]),
            content_click_2: body(words.question[1]),
            content_click_3: line(words.question[2], 32, softInk),
            ...Object.fromEntries(words.verdicts.map((verdict, i) => [`title_${i + 1}`, row([icon(faces[i], 120), heading(verdict)], 24)])),
            content_google_1: heading(words.store[0]),
            content_google_2: body(words.store[1]),
            content_google_3: column([icon('smiling-face-with-hearts', 230), row(times(5, () => redStar(76)), 14)], 30),
            title_feed: heading(feedbackTitle),
            ...Object.fromEntries(reasons.map((reason, i) => [`feeditem_${i + 1}`, line(reason, 36, ink)])),
            feedback: column([icon('bouquet', 150), heading(words.thanks)], 16),
            button_close: label(close, softInk),
            button_cancle: label(cancel, softInk),
            button_rate: label(rate),
            button_rate_disable: label(rate, '#a9b2b8'),
            button_rategoogle: label(toStore),
            button_submit: label(submit),
            button_done: label(done),
        },
        { prefix: 'GoogleRateLayer/' },
    );
}
