// The notices about the network and about ad tracking.
import { art, bubble, bubbleTail, glow, icon, lettering, path, perLanguage, circle, roundButton, sheet, text, texts } from '#kit';

const waves = { stroke: '#e8f7ff', width: 20 };
const signal = art(220, 170, path('M18 62A130 130 0 0 1 202 62M50 94A85 85 0 0 1 170 94M81 125A41 41 0 0 1 139 125', waves), circle(110, 153, 14, '#e8f7ff'));

sheet('AlertLayer/NoNetworkConnectionLayer', {
    NoNetwork: art(300, 210, glow(210, '#8fd8ff').faded(0.45), signal.padded(10, 10).shadowed(), roundButton(80, 'red', 'close').at(226, 158)),
});

const title = 'A Quick Question | 一个小问题 | 一個小問題 | Один вопрос | Uma pergunta | Eine kurze Frage | Une petite question | Una pregunta | Krótkie pytanie | Una domanda | Een korte vraag | ひとつ質問です | 잠깐 질문이 있어요 | Một câu hỏi nhỏ';
const remark = 'It’s your choice! | 由你决定！ | 由你決定！ | Решать вам! | Você decide! | Du entscheidest! | À vous de choisir ! | ¡Tú decides! | Ty decydujesz! | Decidi tu! | Jij beslist! | 選ぶのはあなた！ | 직접 선택하세요! | Bạn quyết định!';

sheet(
    'AlertLayer/IDFALayer',
    {
        ...perLanguage('IDFALayer/TraceEnable', title, (words, language) => lettering(words, { language, size: 60, color: 'gold', maxWidth: 640 })),
        ...perLanguage('IDFALayer/permit', remark, (words, language) => art(360, 60, text(words, 180, 30, { language, size: 42, fill: 'ink', font: 'bold', maxWidth: 350 }))),
        Image_King: icon('prince', 230, { shadow: true }),
        Image_Dialog: art(420, 160, bubble(420, 134).at(210, 67), bubbleTail(44, 32).at(70, 144)),
    },
    { texture: 'webp' },
);

texts({
    LeagueRush_NoInternet_Title: 'No Internet | 没有网络 | 沒有網路 | Нет интернета | Sem internet | Kein Internet | Hors ligne | Sin conexión | Brak internetu | Sei offline | Geen internet | オフラインです | 인터넷 없음 | Không có mạng',
    LeagueRush_NoInternet: 'The league and cloud save need an internet connection. | 排位赛和云存档需要联网。 | 排位賽和雲端存檔需連網。 | Для лиги и облака нужен интернет. | A liga e a nuvem precisam de internet. | Liga und Cloud-Speicher brauchen eine Internetverbindung. | La ligue et la sauvegarde nécessitent Internet. | La liga y la nube necesitan conexión a internet. | Liga i zapis w chmurze wymagają internetu. | La lega e il cloud richiedono internet. | De competitie en cloudopslag hebben internet nodig. | リーグとクラウド保存にはネット接続が必要です。 | 리그와 클라우드\u00a0저장에는 인터넷\u00a0연결이 필요합니다. | Giải\u00a0đấu và lưu đám\u00a0mây cần có kết\u00a0nối mạng.',
    Allow_tracking: 'If you allow tracking, the ads you see can better match your interests. | 允许跟踪后，广告会更符合你的兴趣。 | 允許追蹤後，廣告會更符合你的興趣。 | Если разрешить отслеживание, реклама будет подбираться под вас. | Se permitir o rastreamento, os anúncios serão mais relevantes. | Erlaubst du Tracking, passt die Werbung besser zu deinen Interessen. | Si vous autorisez le suivi, les publicités seront plus pertinentes. | Si permites el rastreo, los anuncios se ajustarán más a tus gustos. | Jeśli zezwolisz na śledzenie, reklamy będą lepiej dopasowane. | Se consenti il tracciamento, gli annunci saranno più pertinenti. | Als je tracking toestaat, passen advertenties beter bij je. | トラッキングを許可すると、興味に合った広告が表示されます。 | 추적을 허용하면 관심사에 더 맞는 광고가 표시됩니다. | Nếu cho\u00a0phép theo\u00a0dõi, quảng\u00a0cáo sẽ hợp với bạn hơn.',
});
