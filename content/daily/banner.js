// The wide picture at the top of an event's notice.
import { art, inner, linear, metal, rays, rect } from '#kit';

const [w, h, radius] = [600, 376, 28];

/** A sunlit sky from one colour to the other, and the layers over it, in a gold frame. */
export const banner = ([top, bottom], ...layers) =>
    art(w, h, rect(0, 0, w, h, linear([top, bottom])), rays(760, 'white').faded(0.4), layers)
        .clipped(radius)
        .with(inner(w, h, 2.5, radius, { stroke: metal(), width: 5 }));
