// The toolkit's table: what the system's own dialogs say for us.
// En | Zh | Zht | Ru | Pt | De | Fr | Sp | Pl | It | Nl | Ja | Ko | Vi
import { texts } from '#kit';

const rows = {
    RateMessage: `Enjoying the game? Please take a moment to rate it. | 喜欢这款游戏吗？请花一点时间为它评分。
        | 喜歡這款遊戲嗎？請花一點時間為它評分。 | Нравится игра? Пожалуйста, оцените её.
        | Está gostando do jogo? Deixe sua avaliação. | Gefällt dir das Spiel? Dann bewerte es bitte.
        | Le jeu vous plaît ? Prenez un instant pour le noter. | ¿Te gusta el juego? Dedica un momento a valorarlo.
        | Podoba ci się gra? Poświęć chwilę, aby ją ocenić. | Ti piace il gioco? Lascia una valutazione.
        | Vind je het spel leuk? Geef het dan een beoordeling. | ゲームを楽しんでいますか？ぜひ評価をお願いします。
        | 게임이 마음에 드시나요? 평가를 남겨 주세요. | Bạn thích trò chơi chứ? Hãy dành chút thời gian đánh giá nhé.`,
    Rate: `Rate | 去评分 | 去評分 | Оценить | Avaliar | Bewerten | Noter | Valorar | Oceń | Valuta | Beoordelen | 評価する
        | 평가하기 | Đánh giá`,
    RateLater: `Later | 稍后 | 稍後 | Позже | Depois | Später | Plus tard | Más tarde | Później | Più tardi | Later
        | あとで | 나중에 | Để sau`,
    Support: `Support | 技术支持 | 技術支援 | Поддержка | Suporte | Support | Assistance | Soporte | Pomoc | Assistenza
        | Ondersteuning | サポート | 고객 지원 | Hỗ trợ`,
    SupportMessage: `Please describe your problem or idea: | 请描述您的问题或建议： | 請描述您的問題或建議：
        | Опишите вашу проблему или идею: | Descreva seu problema ou sugestão:
        | Beschreibe dein Problem oder deine Idee:
        | Décrivez votre problème ou votre idée : | Describe tu problema o sugerencia: | Opisz swój problem lub pomysł:
        | Descrivi il tuo problema o la tua idea: | Beschrijf je probleem of idee: | 問題やご意見をご記入ください：
        | 문제나 의견을 적어 주세요: | Hãy mô tả vấn đề hoặc ý tưởng của bạn:`,
    Send: `Send | 发送 | 傳送 | Отправить | Enviar | Senden | Envoyer | Enviar | Wyślij | Invia | Verzenden | 送信
        | 보내기 | Gửi`,
    Saving: `Saving | 正在保存 | 正在儲存 | Сохранение | Salvando | Wird gespeichert | Enregistrement | Guardando | Zapisywanie
        | Salvataggio | Bezig met opslaan | 保存中 | 저장 중 | Đang lưu`,
    ImageSavedMessage: `The picture was saved to your album | 图片已保存到相册 | 圖片已儲存到相簿
        | Изображение сохранено в альбоме | A imagem foi salva no seu álbum | Das Bild wurde im Album gespeichert
        | L’image a été enregistrée dans votre album | La imagen se guardó en tu álbum | Obraz zapisano w albumie
        | L’immagine è stata salvata nell’album | De afbeelding is opgeslagen in je album | 画像をアルバムに保存しました
        | 사진을 앨범에 저장했습니다 | Đã lưu ảnh vào album`,
    ImageSavedFailed: `The picture could not be saved. | 图片保存失败。 | 圖片儲存失敗。 | Не удалось сохранить изображение.
        | Não foi possível salvar a imagem. | Das Bild konnte nicht gespeichert werden.
        | Impossible d’enregistrer l’image. | No se pudo guardar la imagen. | Nie udało się zapisać obrazu.
        | Impossibile salvare l’immagine. | De afbeelding kon niet worden opgeslagen. | 画像を保存できませんでした。
        | 사진을 저장하지 못했습니다. | Không thể lưu ảnh.`,
};

// The Java side shows these in the system's own dialogs and puts them in a mail, as they are written: they carry no
// marks for the game's own line breaker.
texts(rows, { table: 'QVLocalizedText', shownByJava: true });
