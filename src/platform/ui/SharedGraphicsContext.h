#pragma once

// The OpenGL context that the web previews share with the application.
// Linked in, the web engine makes one as the application object is built,
// which loads and starts the whole graphics stack before the first window
// can show. Registered here instead, before the application object exists,
// it stays unmade until the first preview asks for it.
class SharedGraphicsContext {
public:
    SharedGraphicsContext() = delete;

    // Before the application object is built: registers the shared context,
    // not yet made, so that neither the application nor the web engine
    // makes one at start-up.
    static void registerUnmade();
    // Makes the registered context, once, on the main thread; it goes with
    // the application object. True when a shared context is ready (also
    // one made by others); false when none can be made.
    static bool make();
};
