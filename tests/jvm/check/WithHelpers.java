package check;

import static check.Recorder.FOREIGN_TEXT;

import com.quorvanti.CoralTwistSpark.QVJniShareKitHelper;
import com.quorvanti.Redudavuv.QVFirebaseHelper;
import com.quorvanti.Redudavuv.QVJniHelper;
import java.lang.invoke.MethodType;
import java.lang.reflect.Array;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.Arrays;
import java.util.List;
import java.util.concurrent.CompletableFuture;
import java.util.stream.Stream;

/** Calls go out to the recording helper classes, and entries come in from them. */
class WithHelpers extends Probe {
    public static void main(String[] arguments) throws Exception {
        load(arguments);
        everyCallFindsItsMethod();
        answersComeBack();
        anExceptionGivesTheDefault();
        entriesReachTheGame();
        textsAreServedToAnotherThread();
        everyEntryIsExportedAndTakesNull();
    }

    static List<Method> methods(boolean areNative) {
        return Stream.of(QVJniHelper.class, QVFirebaseHelper.class, QVJniShareKitHelper.class)
            .flatMap(helper -> Arrays.stream(helper.getDeclaredMethods()))
            .filter(method -> Modifier.isNative(method.getModifiers()) == areNative).toList();
    }

    static String nameAndSignature(Method method) {
        var type = MethodType.methodType(method.getReturnType(), method.getParameterTypes());
        return method.getName() + type.toMethodDescriptorString();
    }

    static void everyCallFindsItsMethod() {
        callEverything();
        var uncalled = methods(false).stream().map(WithHelpers::nameAndSignature)
            .filter(method -> !Recorder.calls.containsKey(method)).toList();
        expect(uncalled, List.of());
        expect(Recorder.calls.get("showBannerCustomAd(ILjava/lang/String;Z)V"), "[2, " + FOREIGN_TEXT + ", true]");
        expect(Recorder.calls.get("postUserTotalRevenue(Ljava/lang/String;F)V"), "[" + FOREIGN_TEXT + ", 2.5]");
        expect(Recorder.calls.get("scheduleLocalNotification(DLjava/lang/String;)V"), "[2.5, " + FOREIGN_TEXT + "]");
    }

    static void answersComeBack() {
        expect(askQuestions(), "7 7 7 7 7 1 6 [" + FOREIGN_TEXT + "]");
        Recorder.text = null;
        expect(askQuestions(), "7 7 7 7 7 1 6 []");
    }

    static void anExceptionGivesTheDefault() {
        Recorder.throwing = true;
        callEverything();
        expect(askQuestions(), DEFAULT_ANSWERS);
        Recorder.throwing = false;
    }

    static void entriesReachTheGame() {
        QVJniHelper.getSaveProgressState(5, FOREIGN_TEXT, "250", null, null);
        expect(isForeignTextTheCloudTime(), true);

        QVJniHelper.setAdPriceRV(0.25);
        expect(QVJniHelper.getAdPriceRV(), 0.25);

        QVJniHelper.didPressRateLaterButton();
        QVJniHelper.didPressRateButton();
        expect(getRatingState(), "10 1");

        Recorder.calls.clear();
        QVJniHelper.onInterstitialAdDidClose(0);
        expect(Recorder.calls.containsKey("prepareInterstitialAd()V"), true);
    }

    static void textsAreServedToAnotherThread() {
        final int english = 1, japanese = 12;
        var reader = CompletableFuture.runAsync(() -> {
            for (int i = 0; i < 10000; ++i)
                expect(List.of("Ace 🂡", "エース").contains(QVJniHelper.getLocalizedString(FOREIGN_TEXT, null)), true);
        });
        while (!reader.isDone()) {
            setLanguage(english);
            setLanguage(japanese);
        }
        reader.join();
        setLanguage(japanese);
        expect(QVJniHelper.getCurrentLanguage(), japanese);
        expect(QVJniHelper.getLocalizedString(FOREIGN_TEXT, null), "エース");
        expect(QVJniHelper.getLocalizedString("unknown", null), "");
    }

    static void everyEntryIsExportedAndTakesNull() throws ReflectiveOperationException {
        for (Method entry : methods(true)) {
            var zeros = Arrays.stream(entry.getParameterTypes()).map(type -> Array.get(Array.newInstance(type, 1), 0));
            entry.invoke(null, zeros.toArray());
        }
    }
}
