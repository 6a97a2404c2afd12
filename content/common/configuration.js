// The configuration archive, and the two lists from which the developer menu can make it again.
import { configArchive, plist } from '#kit';

// The ids are dummies: a publisher puts those of its own accounts here.
const waterfall = (kind) => [1, 2].map((network) => ({ AdPlatform: network, adUnitID: `dummy-${kind}-${network}` }));
const ads = { Banner: waterfall('banner'), Interstitial: waterfall('interstitial'), RewardVideo: waterfall('video') };

const guide = (id, textKeys) => ({
    GuideID: id,
    Steps: textKeys.map((key, index) => ({ StepID: index + 1, TextKey: key, Type: 1 })),
});
const guides = {
    Guide1: guide(1, ['Guide_MergeProgress', 'Guide_MergeFirstItem', 'Guide_MergeSecondItem']),
    Guide2: guide(2, ['Guide_MergeDrag']),
};

configArchive('EncryptConfig/GameConfig.bin', { QVAdConfig: ads, GuideConfigDic: guides });
plist('GameConfig/QVAdConfig.plist', ads);
plist('GameConfig/Guide.plist', guides);
