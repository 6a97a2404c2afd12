import { drift, glow, skeleton } from '#kit';

for (const name of 'Green_leaves sakura bird snow stars sun bubbles dandelion Yellow_leaves'.split(' '))
    skeleton(`GameEffect/MapEff/MapEffect_${name}/MapEffect_${name}`, { idle: 12 }, drift(glow(20), { y: 700 }));
for (const name of ['Monster', 'City', 'Forest'])
    skeleton(`GameEffect/GameBgEff/Bg_${name}/Bg_${name}`, { idle: 12 }, drift(glow(20), { y: 700 }));
