#pragma once

#include <atomic>

#include "engine/engine.h"
#include "platform/desktop/desktop_platform.h"

namespace tembarol {

class LocalServer;

/// The whole app without its window: the platform, the engine and, when no server is configured, the local one.
/// It stands at the first scene, before the first frame.
class App {
public:
    struct Options {
        std::filesystem::path dataFolder;
        Addresses addresses;
        Device& device;
        Clock& clock;
        std::uint64_t seed = 0;
        std::function<std::unique_ptr<Http>(std::unique_ptr<Http>)> wrapHttp = {};
        NetworkLimits network = {};
    };

    explicit App(Options options);
    ~App();

    void frame(float realSeconds);

    Engine& engine() { return engine_; }
    DesktopPlatform& desktop() { return desktop_; }

private:
    std::unique_ptr<LocalServer> startServer(const Options& options);

    /// The app's clock as the local server's threads may read it.
    std::atomic<std::int64_t> serverSeconds_;
    std::unique_ptr<LocalServer> server_;
    DesktopPlatform desktop_;
    Engine engine_;
};

/// The addresses in a configuration file; none for an empty path. Throws `ConfigError`.
Addresses readConfiguration(const std::filesystem::path& file);

}  // namespace tembarol
