// Runs the real builder over small features of its own, in a scratch copy with a scratch cache.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { test } from 'node:test';
import { during, part } from '../../kit/parts.js';
import { coin } from '../../kit/props.js';
import { rc4 } from '../formats/archive.js';
import { catalogue } from '../catalogue.js';
import { loadFeatures } from '../features.js';
import { hashOf } from '../hash.js';
import { emptyCell, parseRow } from '../languages.js';
import { endsAPhrase, phraseBreak, withPhraseBreaks } from '../phrases.js';
import { contentRoot, filesUnder, projectRoot } from '../places.js';
import { rasterize } from '../raster.js';
import { compileSkeleton } from '../skeleton/compile.js';
import { earWeighted, sampleRate } from '../synth.js';
import { valueAt } from '../skeleton/timeline.js';
import { koreanCompounds, vietnameseWords } from './wordsKeptWhole.js';

const rowOf = (text) => Array(14).fill(text).join(' | ');

function inScratchProject(check) {
    const root = fs.mkdtempSync(path.join(os.tmpdir(), 'content-'));
    for (const name of ['builder', 'kit', 'build.js', 'package.json'])
        fs.cpSync(path.join(contentRoot, name), path.join(root, 'content', name), { recursive: true });
    fs.symlinkSync(path.join(contentRoot, 'node_modules'), path.join(root, 'content/node_modules'));
    fs.copyFileSync(path.join(projectRoot, 'build-settings.json'), path.join(root, 'build-settings.json'));
    const project = {
        output: (name) => path.join(root, 'build/content', name),
        feature(name, script) {
            fs.mkdirSync(path.join(root, 'content', name), { recursive: true });
            fs.writeFileSync(path.join(root, 'content', name, 'all.js'), `import * as kit from '#kit';\n${script}`);
        },
        build(cache = 'cache') {
            const env = { ...process.env, XDG_CACHE_HOME: path.join(root, cache) };
            return spawnSync(process.execPath, [path.join(root, 'content/build.js')], { env, encoding: 'utf8' });
        },
    };
    return check(project).finally(() => fs.rmSync(root, { recursive: true }));
}

const projectTest = (name, check) => test(name, () => inScratchProject(check));

projectTest('only what changed is made again, the same each time, and what is gone is removed', async (project) => {
    const snapshot = () => filesUnder(project.output('768x1280')).map((file) => hashOf(file, fs.readFileSync(file)));
    project.feature('a', `kit.picture('A.png', kit.lettering('A')); kit.sheet('S', { a: kit.coin(20) });`);
    project.feature('b', `kit.skeleton('B', { play: 1 }, kit.sparkleBurst());`);
    assert.match(project.build().stdout, /3 rendered/);
    assert.match(project.build().stdout, /content: up to date/);
    fs.rmSync(project.output('768x1280/A.png'));
    assert.match(project.build().stdout, /1 from the cache, 2 up to date/);

    const first = snapshot();
    for (const [cache, outcome] of Object.entries({ cache: /3 from the cache/, emptyCache: /3 rendered/ })) {
        fs.rmSync(project.output(''), { recursive: true });
        assert.match(project.build(cache).stdout, outcome);
        assert.deepEqual(snapshot(), first);
    }

    project.feature('b', `kit.sheet('S', { b: kit.coin(30) });`);
    assert.match(project.build().stdout, /1 rendered, 0 from the cache, 1 up to date/);
    assert.ok(!fs.existsSync(project.output('768x1280/B.atlas')));
});

projectTest('features share a sheet, and each frame lies where the list says', async (project) => {
    const frame = (name, w, h, color) => `{ ${name}: kit.art(${w}, ${h}, kit.rect(0, 0, ${w}, ${h}, '${color}')) }`;
    project.feature('a', `kit.sheet('X/S', ${frame('red', 9, 30, '#f00')}, { texture: 'webp' });`);
    project.feature('b', `kit.sheet('X/S', ${frame('blue', 20, 7, '#00f')});`);
    assert.equal(project.build().status, 0);

    const list = fs.readFileSync(project.output('768x1280/X/S.plist'), 'utf8');
    const { width, data } = await rasterize(fs.readFileSync(project.output('768x1280/X/S.webp')));
    for (const [name, pixel] of Object.entries({ red: 'ff0000ff', blue: '0000ffff' })) {
        const [x, y, w, h] = new RegExp(`S/${name}.png[^]*?<string>(.*?)<`).exec(list)[1].split(' ').map(Number);
        for (const index of [(y - 1) * width + x - 1, y * width + x, (y + h) * width + x + w])
            assert.equal(data.toString('hex', 4 * index, 4 * index + 4), pixel);
    }
});

projectTest('a large sheet is cut into several textures', async (project) => {
    const square = (color) => `kit.art(600, 600, kit.rect(0, 0, 600, 600, '${color}'))`;
    project.feature('a', `kit.sheet('S', { red: ${square('#f00')}, blue: ${square('#00f')} }, { texture: 'webp' });`);
    assert.equal(project.build().status, 0);

    const list = fs.readFileSync(project.output('768x1280/S.plist'), 'utf8');
    const texture = /S\/blue.png[^]*?texture<\/key><string>(.*?)</.exec(list)[1];
    const { width, height, data } = await rasterize(fs.readFileSync(project.output(`768x1280/${texture}`)));
    assert.deepEqual([width, height, data.toString('hex', 0, 4)], [602, 602, '0000ffff']);
});

projectTest('faults fail the build and name their line, and the rest is still built', async (project) => {
    const sound = `kit.texts({ Key: '${rowOf('x')}' }); kit.file('F', 'x'); kit.sheet('S', { f: kit.coin(9) });`;
    const faults = [
        [`kit.texts({ Key: '${rowOf('y')}' });`, 'the text "Key" is already defined at a/all.js:2'],
        [`kit.file('F', 'y');`, 'the file "F" is already defined'],
        [`kit.sheet('S', { f: kit.coin(8) });`, 'the frame "S/f.png" is already defined'],
        [`kit.texts({ Short: 'a | b' });`, '"Short" has 2 columns'],
        [`kit.texts({ Days: '${rowOf('%d days').replace(/%d days$/, '%s')}' });`, '"Days" .* in Vi'],
        [`kit.icon('tropical-fishes');`, 'no icon "tropical-fishes".*tropical-fish'],
        [`kit.picture('N.png', kit.art(9, 9, kit.circle(1, 0 / 0, 1, 'red')));`, 'N.png: a value is missing'],
        [`kit.picture('X.png', kit.art(9, 9, '<g>'));`, 'X.png: '],
        [`kit.skeleton('K', { idle: 1 }, kit.part(null, {}, { idel: kit.bob() }));`, '"idel" is neither'],
    ];
    project.feature('a', sound);
    faults.forEach(([script], index) => project.feature(`fault${index}`, script));
    const { status, stderr } = project.build();
    assert.equal(status, 1);
    faults.forEach(([, message], index) => assert.match(stderr, new RegExp(`fault${index}/all.js:2: .*${message}`)));
    assert.ok(fs.existsSync(project.output('768x1280/S.plist')));
});

projectTest('the sounds are distinct, begin and end in silence, never clip and are level', async (project) => {
    project.feature('sounds', fs.readFileSync(path.join(contentRoot, 'common/sounds.js'), 'utf8'));
    assert.equal(project.build().status, 0);

    const files = filesUnder(project.output('Sound'));
    assert.equal(new Set(files.map((file) => hashOf(fs.readFileSync(file)))).size, 45);
    for (const file of files) {
        const samples = new Int16Array(new Uint8Array(fs.readFileSync(file).subarray(44)).buffer);
        const heard = earWeighted(Float64Array.from(samples, (sample) => sample / 32768));
        const stretch = 3528; // 80 ms
        let [peak, energy, loudest] = [0, 0, 0];
        samples.forEach((sample, index) => {
            peak = Math.max(peak, Math.abs(sample));
            energy += heard[index] ** 2 - (heard[index - stretch] ?? 0) ** 2;
            loudest = Math.max(loudest, Math.sqrt(Math.max(0, energy) / stretch));
        });
        assert.ok(Math.abs(samples[0]) < 30 && Math.abs(samples.at(-1)) < 30, `${file} clicks`);
        assert.ok(peak < 30000, `${file} clips`);
        assert.ok(loudest > 0.08 && loudest < 0.145, `${file} has the level ${loudest}`);
    }
});

test('the ear weighs a high tone 4 dB above a middle one and hears almost nothing of a rumble', () => {
    const gainAt = (hertz) => {
        const phase = (index) => (2 * Math.PI * hertz * index) / sampleRate;
        const tone = Float64Array.from({ length: sampleRate }, (_, index) => Math.sin(phase(index)));
        const heard = earWeighted(tone);
        const settled = heard.subarray(sampleRate / 2);
        return 20 * Math.log10(Math.sqrt(settled.reduce((sum, sample) => sum + sample ** 2, 0) / settled.length / 0.5));
    };
    for (const [hertz, low, high] of [[8000, 3.5, 4.5], [500, -0.5, 0.5], [15, -30, -15]])
        assert.ok(gainAt(hertz) > low && gainAt(hertz) < high, `${hertz} Hz: ${gainAt(hertz).toFixed(2)} dB`);
});

test('a part takes on the alpha of its parents', () => {
    const fading = { alpha: [[0, 1], [1, 0, 'linear']] };
    const tree = during('play', part(null, { children: part(coin(), {}, fading) }, fading));
    const { slots, animations } = compileSkeleton({ play: 1, idle: 1 }, [tree]).skeleton;
    const alphaAt = (animation, time) => valueAt(animations[animation].slots[slots[0].name].color, time)[3];
    assert.equal(slots[0].color[3], 0);
    assert.deepEqual([alphaAt('play', 0), alphaAt('play', 0.5), alphaAt('idle', 0)], [1, 0.25, 0]);
});

test('the cipher is RC4', () => {
    assert.equal(rc4(Buffer.from('Plaintext'), Buffer.from('Key')).toString('hex'), 'bbf316e8d940af0ad3');
});

test('a cell is empty only when it says so, and every cell has the placeholders of English in their order', () => {
    const withRussian = (english, russian) => [english, english, english, russian, ...Array(10).fill(english)];
    assert.equal(parseRow(withRussian(' pts', emptyCell)).Ru, '');
    assert.equal(parseRow(withRussian(' pts', ` ${emptyCell} `)).Ru, '');
    assert.equal(parseRow(withRussian(' pts', ' очков')).Ru, ' очков', 'a list keeps the spaces around a number');
    assert.equal(parseRow(rowOf('x').replace(/x \| x \| x \| x/, `x | x | x | ${emptyCell}`)).Ru, '');
    const faults = [
        [withRussian('x', ''), /has no text for Ru \(an empty one is written \(empty\)\)/],
        [withRussian('x', '  '), /has no text for Ru/],
        [rowOf('x').replace(/x \| x \| x \| x/, 'x | x | x | '), /has no text for Ru/],
        [withRussian('%d wins', emptyCell), /placeholders "" in Ru, not "%d"/],
        [withRussian('%d of %s', '%s из %d'), /placeholders "%s %d" in Ru/],
        [withRussian('100%% of %d', '100% из %d'), /placeholders "%d" in Ru, not "%% %d"/],
    ];
    for (const [row, message] of faults) assert.throws(() => parseRow(row), message);
});

test('Chinese and Japanese get phrase breaks between phrases, and nowhere that would part a word or a mark', () => {
    const shown = (text, language) => withPhraseBreaks(text, language).replaceAll(phraseBreak, '|');
    assert.equal(shown('毎日新しいゲームが届きます。', 'Ja'), '毎日|新しい|ゲームが|届きます。');
    assert.equal(shown('点击领取第一份奖励！', 'Zh'), '点击|领取|第一份|奖励！');
    const cases = [
        ['七折购买，或观看视频免费解锁！', 'Zh', /观\|看/, 'a word that the phrase segmenter alone would part'],
        ['再赢{0}局即可解锁', 'Zh', /\{\||\|\}|\{0\|/, 'a placeholder'],
        ['%d年', 'Ja', /\|/, 'a number and its counter'],
        ['按 Esc 可跳过，但没有奖励。', 'Zh', / \||\| |E\|s|s\|c|\|，|\|。/, 'a space, a Latin word or a stop'],
        ['在纸牌上寻找拼\u2060图碎片', 'Zh', /拼\|/, 'a joiner written by hand'],
        ['データを完全に消去するには、下にDELETEと入力してください。', 'Ja', /\|、|[A-Z]\|[A-Z]/, 'a stop or a Latin word'],
        ['“缤纷夏日”主题已就绪，尽情享用吧！', 'Zh', /“[^”]*\|/, 'a name in quotes'],
        ['「紅葉の季節」のテーマをお楽しみください！', 'Ja', /「[^」]*\|/, 'a name in quotes'],
    ];
    for (const [text, language, torn, what] of cases) {
        const marked = shown(text, language);
        assert.doesNotMatch(marked, torn, `${marked} parts ${what}`);
        assert.equal(marked.replaceAll('|', ''), text);
    }
    assert.equal(withPhraseBreaks('点击领取第一份奖励！', 'Ko'), '点击领取第一份奖励！');
    // Two texts that the game joins around a number are read as one sentence, and a break written stays.
    assert.ok(endsAPhrase('ギブアップすると', 'ポイントを失います。', 'Ja'));
    assert.ok(!endsAPhrase('総合ランキング', '位！', 'Ja') && !endsAPhrase('认输将扣除 ', ' 积分', 'Zh'));
    assert.equal(shown(`ギブアップすると${phraseBreak}`, 'Ja'), 'ギブアップすると|');
});

projectTest('the tables that the game lays out get phrase breaks; those shown by Java do not', async (project) => {
    const written = { 1: '点击领取第一份奖励！', 2: '點擊領取第一份獎勵！', 11: '最初の報酬を受け取ろう！' };
    const text = JSON.stringify(Array.from({ length: 14 }, (_, column) => written[column] ?? 'x'));
    const tables = `kit.texts({ Key: ${text} }); kit.texts({ Key: ${text} }, { table: 'T', shownByJava: true });`;
    project.feature('a', tables);
    assert.equal(project.build().status, 0);
    const cells = (table) => fs.readFileSync(project.output(`Text/${table}.plist`), 'utf8').match(/<string>.*?</g);
    assert.equal(cells('GameText').filter((cell) => cell.includes(phraseBreak)).length, 3);
    assert.ok(cells('T').every((cell) => !cell.includes(phraseBreak)));
});

test('no text that the game lays out has a space inside a Vietnamese word or a Korean compound', async () => {
    await loadFeatures();
    const spaced = (words, after) =>
        words.map((word) => [word, new RegExp(`(?<![\\p{L}\\p{M}])${word}${after}`, 'iu')]);
    const kinds = [['Vi', spaced(vietnameseWords, '(?![\\p{L}\\p{M}])')], ['Ko', spaced(koreanCompounds, '')]];
    const laidOut = catalogue.texts.filter(({ shownByJava }) => !shownByJava);
    const parted = laidOut.flatMap(({ name, row }) =>
        kinds.flatMap(([language, words]) =>
            words.filter(([, pattern]) => pattern.test(row[language])).map(([word]) => `${name}: "${word}"`),
        ),
    );
    assert.deepEqual(parted, []);
    assert.ok(laidOut.some(({ row }) => row.Vi.includes('thiết\u00a0bị')), 'the features were read');
});
