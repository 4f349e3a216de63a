package com.block.vornix.quillet.stageevent;

/**
 * The host application's way back into the game. The host calls sendMessage from any
 * thread with the name of the game's receiver object (set in the start scene), the
 * entry point ("Response", "ResponseAsync", "StageLog", ...) and one text; the game
 * queues it and handles it on its main thread between frames.
 *
 * The native method is registered by the game's library when it loads, so this class
 * must be loaded by the application's class loader before the host first replies.
 */
public final class StageBridge {
    private StageBridge() {}

    public static native void sendMessage(String object, String method, String payload);
}
