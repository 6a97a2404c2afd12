// Each font holds the letters of the texts that are shown in it. A feature that shows another text in one of them
// adds its key: bitmapFont('GameText/GameTextY60', { keys: ['Its_Key'] }).
import { bitmapFont } from '#kit';

const eventDescriptions = [
    /^(SuperDaddy_des|SummerDay_Des|Anniversary_Des|MapleSeason_Des|AllSaintsDay_Des)$/,
    /^(ThanksgivingDay|Christmas|Valentine|SpringDay|MotherDay)_Des$/,
];

bitmapFont('GameText/GameTextY60', {
    size: 60,
    color: 'gold',
    keys: [
        /^GameOverLayer_Des_(DailyWin\d+|Reward)$/,
        /^LeagueRush_(BestRecord|Current|EndWin|EventEndedTitle|PromotedDes)$/,
        /^Merge_(Tilte|NewItem|complete_Tilte|End_Tilte|End_Des|ClaimFish_Des)$/,
        /^Save_Select(CloudBackup|YourDevice)Des$/,
        ...eventDescriptions,
    ],
});
bitmapFont('GameText/GameTextB45', {
    size: 45,
    color: '#bfe9ff',
    outline: '#0d3558',
    keys: [/^Setting_(Left|AutoHints)/],
});
bitmapFont('GameText/GameTextW50', { size: 50, color: 'white', keys: [/^Setting_Card3_/] });
