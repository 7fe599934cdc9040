#pragma once

// A seam is an interface through which lower layers reach a higher one (the
// document reaching the editor window, an element reaching the canvas). The
// interface's own virtual functions are the null implementation: they answer
// none, zero or false and change nothing, which is what happens when no main
// window exists. A higher layer installs its real implementation at start-up;
// tests install fakes and uninstall them again.
//
//   class CanvasServices : public Seam<CanvasServices> { ... };
//   CanvasServices::current().grabLastTouchPoint();
template <typename Interface>
class Seam {
public:
    static Interface &current() { return installed() ? *installed() : nullInstance(); }

    // Installs impl (not owned) until uninstall() or the next install().
    static void install(Interface *impl) { installed() = impl; }
    static void uninstall() { installed() = nullptr; }
    static bool isInstalled() { return installed() != nullptr; }

    virtual ~Seam() = default;

private:
    static Interface *&installed()
    {
        static Interface *impl = nullptr;
        return impl;
    }
    static Interface &nullInstance()
    {
        static Interface none;
        return none;
    }
};

// Installs a seam implementation for the lifetime of a scope (tests, windows).
template <typename Interface>
class ScopedSeam {
public:
    explicit ScopedSeam(Interface *impl) : previous_(Interface::isInstalled() ? &Interface::current() : nullptr)
    {
        Interface::install(impl);
    }
    ~ScopedSeam() { Interface::install(previous_); }
    ScopedSeam(const ScopedSeam &) = delete;
    ScopedSeam &operator=(const ScopedSeam &) = delete;

private:
    Interface *previous_;
};
