package check;

import java.io.IOException;
import java.nio.file.Files;

/** The way into the game, and what both checks share. */
class Probe {
    static final String DEFAULT_ANSWERS = "21 5 3 -1 -2 0 0 []";

    static native void setFolders(String content, String writable);
    static native void callEverything();
    static native String askQuestions();
    static native boolean isForeignTextTheCloudTime();
    static native String getRatingState();
    static native void setLanguage(int language);

    /** The arguments are the game's library, the probe's, and the package. */
    static void load(String[] arguments) throws IOException {
        System.load(arguments[0]);
        System.load(arguments[1]);
        var writable = Files.createTempDirectory("redudavuv").toFile();
        writable.deleteOnExit();
        setFolders(arguments[2], writable.getPath());
    }

    static void expect(Object actual, Object expected) {
        if (!expected.equals(actual))
            throw new AssertionError("expected " + expected + " but got " + actual);
    }
}
