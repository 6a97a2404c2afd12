// Faults in the sources are collected, so that one run shows them all and still builds everything else.
export const problems = [];

export function report(source, message) {
    problems.push(`${source}: ${message}`);
}

/** Runs a step and reports what it throws; the result is then undefined. */
export function attempt(source, step) {
    try {
        return step();
    } catch (error) {
        report(source, error.message);
        return undefined;
    }
}

export function exitOnProblems() {
    for (const problem of problems) console.error(`content: error: ${problem}`);
    if (problems.length > 0) process.exit(1);
}
