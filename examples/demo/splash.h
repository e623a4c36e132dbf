#ifndef DEMO_SPLASH_H
#define DEMO_SPLASH_H

class QWidget;

// The demo's start-up picture: the framework's splash laid out by splashscreen.xml
// beside the executable, with an animated background, showing what the start does.
class DemoSplash
{
public:
    DemoSplash();
    ~DemoSplash();
    DemoSplash(const DemoSplash &) = delete;
    DemoSplash &operator=(const DemoSplash &) = delete;

    // Shows `message` and lets the picture play for `milliseconds`.
    void step(const char *message, int milliseconds);
    // Hands the foreground to `window` and closes the splash.
    void finish(QWidget *window);

private:
    class ZrSplashScreen *m_splash;
};

#endif
