import fs from 'node:fs';
import { file } from '#kit';

file('Shaders/example_Blur.fsh', fs.readFileSync(new URL('blur.fsh', import.meta.url)));
