package check;

/** With none of the helper classes, commands do nothing and questions give their defaults. */
class WithoutHelpers extends Probe {
    public static void main(String[] arguments) throws Exception {
        load(arguments);
        callEverything();
        expect(askQuestions(), DEFAULT_ANSWERS);
    }
}
