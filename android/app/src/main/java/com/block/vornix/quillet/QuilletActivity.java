package com.block.vornix.quillet;

import org.libsdl.app.SDLActivity;

/**
 * The game's activity: SDL's activity runs the native game (libmain.so) on its own
 * thread. Loading the bridge class here, on the UI thread, makes sure the native
 * reply method is bound before the host application first answers.
 */
public class QuilletActivity extends SDLActivity {
    @Override
    protected String[] getLibraries() {
        return new String[] {"SDL2", "SDL2_image", "SDL2_mixer", "SDL2_ttf", "main"};
    }
}
