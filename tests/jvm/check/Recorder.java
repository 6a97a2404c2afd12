package check;

import java.util.Arrays;
import java.util.HashMap;
import java.util.Map;

/** What the helper classes' methods do: note the call, then answer or throw. */
public class Recorder {
    static final String FOREIGN_TEXT = "Grüße 纸牌 🂡";

    /** The last arguments of each method, by its name and signature. */
    static final Map<String, String> calls = new HashMap<>();
    static String text = FOREIGN_TEXT;
    static boolean throwing = false;

    public static void record(Object... arguments) {
        var caller = StackWalker.getInstance(StackWalker.Option.RETAIN_CLASS_REFERENCE)
            .walk(frames -> frames.filter(frame -> frame.getDeclaringClass() != Recorder.class).findFirst()).get();
        calls.put(caller.getMethodName() + caller.getDescriptor(), Arrays.toString(arguments));
        if (throwing)
            throw new IllegalStateException("as the check asked");
    }

    public static boolean yes(Object... arguments) { record(arguments); return true; }
    public static int number(Object... arguments) { record(arguments); return 7; }
    public static float fraction(Object... arguments) { record(arguments); return 1.5f; }
    public static String text(Object... arguments) { record(arguments); return text; }
}
