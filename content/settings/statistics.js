// The statistics and the warning before their reset.
import { art, circle, fade, glow, icon, inner, linear, metal, rect, sheet, texts, well } from '#kit';

const ring = (stroke, width) => art(184, 184, circle(92, 92, 77, { stroke, width }));

sheet('AlertLayer/StatisticsLayer', {
    bg: well(704, 88, { opacity: 0.7, radius: 44 }),
    Btn: art(232, 76, inner(232, 76, 0, 38, metal('gold')), inner(232, 76, 3, 38, linear(['#b3263a', '#7c1426']))),
    bgBox: well(96, 96, { opacity: 0.55, radius: 26 }),
    progressBarBg: ring(fade('white', 0.14), 24),
    progressBarGreen: ring(linear(['#a5f062', '#3fc33a']), 24),
    progressBarRed: ring(linear(['#ff9a76', '#ee4452']), 24),
    line: art(660, 2, rect(0, 0, 660, 2, fade('white', 0.14))),
});

sheet('AlertLayer/WarningLayer', {
    WarningIcon: art(300, 210, glow(210).faded(0.55), icon('bar-chart', 150, { shadow: true }).at(135, 100, { rotate: -6 }), icon('warning', 104, { shadow: true }).at(210, 146)),
});

texts({
    StatisticsLayer_Title_1Card: 'Draw 1 | 翻一张 | 翻一張 | 1 карта | 1 carta | 1 Karte | 1 carte | 1 carta | 1 karta | 1 carta | 1 kaart | 1枚 | 1장 | Rút 1',
    StatisticsLayer_Title_3Card: 'Draw 3 | 翻三张 | 翻三張 | 3 карты | 3 cartas | 3 Karten | 3 cartes | 3 cartas | 3 karty | 3 carte | 3 kaarten | 3枚 | 3장 | Rút 3',
    StatisticsLayer_Title_Challenge: 'Daily | 每日挑战 | 每日挑戰 | Вызов дня | Desafio | Challenge | Défi | Reto | Wyzwanie | Sfida | Uitdaging | デイリー | 일일\u00a0도전 | Thử\u00a0thách',
    StatisticsLayer_Wins: 'Won | 胜 | 勝 | Победы | Vitórias | Gewonnen | Victoires | Ganadas | Wygrane | Vittorie | Gewonnen | 勝ち | 승리 | Thắng',
    StatisticsLayer_Losses: 'Lost | 负 | 負 | Поражения | Derrotas | Verloren | Défaites | Perdidas | Przegrane | Sconfitte | Verloren | 負け | 패배 | Thua',
    StatisticsLayer_Des_GamesWon: 'Games won | 获胜局数 | 獲勝局數 | Выиграно партий | Jogos vencidos | Gewonnene Spiele | Parties gagnées | Partidas ganadas | Wygrane gry | Partite vinte | Gewonnen spellen | 勝利数 | 이긴 게임 | Số ván\u00a0thắng',
    StatisticsLayer_Des_TotalGames: 'Games played | 总局数 | 總局數 | Всего партий | Total de jogos | Spiele gesamt | Parties jouées | Partidas jugadas | Rozegrane gry | Partite giocate | Gespeelde spellen | プレイ数 | 전체 게임 | Tổng\u00a0số ván',
    StatisticsLayer_Des_WinningRatio: 'Win rate | 胜率 | 勝率 | Доля побед | Taxa de vitórias | Gewinnquote | Taux de victoire | Tasa de victorias | Odsetek wygranych | Percentuale vittorie | Winstpercentage | 勝率 | 승률 | Tỉ\u00a0lệ thắng',
    StatisticsLayer_Des_FastestTime: 'Fastest time | 最短用时 | 最短用時 | Лучшее время | Melhor tempo | Bestzeit | Meilleur temps | Mejor tiempo | Najlepszy czas | Tempo migliore | Snelste tijd | 最短タイム | 최단 시간 | Thời\u00a0gian nhanh\u00a0nhất',
    StatisticsLayer_Des_AverageTime: 'Average time | 平均用时 | 平均用時 | Среднее время | Tempo médio | Durchschnittszeit | Temps moyen | Tiempo medio | Średni czas | Tempo medio | Gemiddelde tijd | 平均タイム | 평균 시간 | Thời\u00a0gian trung\u00a0bình',
    StatisticsLayer_Des_FewestMoves: 'Fewest moves | 最少步数 | 最少步數 | Минимум ходов | Menos jogadas | Wenigste Züge | Minimum de coups | Menos jugadas | Najmniej ruchów | Meno mosse | Minste zetten | 最少手数 | 최소 이동 수 | Ít nước\u00a0đi nhất',
    StatisticsLayer_Des_AverageMoves: 'Average moves | 平均步数 | 平均步數 | Ходов в среднем | Média de jogadas | Züge im Schnitt | Moyenne de coups | Media de jugadas | Średnia liczba ruchów | Media mosse | Gemiddeld aantal zetten | 平均手数 | 평균 이동 수 | Nước\u00a0đi trung\u00a0bình',
    StatisticsLayer_Btn_Reset: 'Reset | 重置 | 重設 | Сбросить | Zerar | Zurücksetzen | Réinitialiser | Reiniciar | Wyzeruj | Azzera | Wissen | リセット | 초기화 | Đặt\u00a0lại',
    StatisticsLayer_Title_Warning: 'Warning | 注意 | 注意 | Внимание | Atenção | Achtung | Attention | Atención | Uwaga | Attenzione | Let op | 注意 | 주의 | Cảnh\u00a0báo',
    StatisticsLayer_Des_Reset: 'Clear the statistics of all three modes? | 要清除全部三种模式的统计吗？ | 要清除全部三種模式的統計嗎？ | Сбросить статистику всех трёх режимов? | Zerar as estatísticas dos três modos? | Die Statistik aller drei Modi löschen? | Effacer les statistiques des trois modes ? | ¿Borrar las estadísticas de los tres modos? | Wyzerować statystyki wszystkich trzech trybów? | Azzerare le statistiche delle tre modalità? | Alle statistieken van de drie modi wissen? | 3つのモードすべての成績を消去しますか？ | 세 가지 모드의 통계를 모두 지울까요? | Xóa thống\u00a0kê của cả ba\u00a0chế\u00a0độ?',
});
