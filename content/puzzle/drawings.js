// The 51 pictures of the collection, in the order in which they are won. Each fills 510 by 680 pixels.
export const drawings = [];
