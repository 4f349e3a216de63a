package com.block.vornix.quillet.stageevent;

import java.util.ArrayList;
import java.util.List;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/**
 * A fake host application for the JNI test: it records every call and answers the
 * asynchronous ones from its own Java thread through StageBridge.sendMessage, the
 * way the phone's host does. Its class name is the one the game looks up.
 */
public final class StageEventHandler {
    private static final StageEventHandler INSTANCE = new StageEventHandler();
    private static final String RECEIVER = "NativeBridge";

    private final List<String> calls = new ArrayList<>();
    private final ExecutorService replies = Executors.newSingleThreadExecutor(r -> {
        Thread t = new Thread(r, "fake-host-replies");
        t.setDaemon(true);
        return t;
    });

    public static StageEventHandler getInstance() {
        return INSTANCE;
    }

    private synchronized void record(String call) {
        calls.add(call);
    }

    private void reply(int key, String payload) {
        replies.execute(() -> StageBridge.sendMessage(RECEIVER, "Response", key + ":" + payload));
    }

    public void WatchVideoBridge() {
        record("WatchVideoBridge()");
        reply(103, "1");
    }

    public boolean IsVideoHasLoadBridge() {
        return true;
    }

    public void GetUserInfo() {
        record("GetUserInfo()");
        reply(104, "{\"currency\":\"\u20ac\",\"cash\":\"12.50\",\"point\":300,\"timestamp\":1767139200000}");
    }

    public void LaunchEvent(int scene, int id) {
        record("LaunchEvent(" + scene + "," + id + ")");
        reply(105, "{\"id\":" + id + ",\"errorCode\":0,\"content\":\"0.25\"}");
    }

    public void PlayAdsBridge(int totalLevel, String entrance) {
        record("PlayAdsBridge(" + totalLevel + "," + entrance + ")");
        reply(107, "closed");
    }

    public void Upload103Bridge(String code, String object, String entrance, String tab, String remark) {
        record("Upload103Bridge(" + String.join("|", code, object, entrance, tab, remark) + ")");
    }

    public void SetBannerActiveBridge(boolean show) {
        record("SetBannerActiveBridge(" + show + ")");
    }

    public int GetVersionCodeBridge() {
        return 42;
    }

    // Text beyond the BMP and a NUL check the string conversion both ways.
    public String GetDevicesInfoBridge() {
        return "pixel \uD83D\uDE00 caf\u00e9 a\u0000b";
    }

    public String Echo(String text) {
        return text;
    }

    public void OpenDetail() {
        throw new IllegalStateException("detail page unavailable");
    }

    public synchronized void clearRecordedCalls() {
        calls.clear();
    }

    public synchronized String recordedCalls() {
        return String.join("\n", calls);
    }
}
