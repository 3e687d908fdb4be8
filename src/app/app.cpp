/*
 * Puts the app together and drives it one frame at a time. The constructor starts the local server
 * if an address is lacking, hands its address to the platform, gives the platform to the engine
 * and brings up the first scene. The server reads the time through `serverSeconds_`, which `frame`
 * refreshes.
 */
#include "app/app.h"

#include "app/scenes.h"
#include "app/system_overlays.h"
#include "shell/kept_objects.h"
#include "shell/player_file.h"
#if __has_include("local_server/local_server.h")
#include "local_server/local_server.h"
#else
struct tembarol::LocalServer {
    struct Options {
        std::filesystem::path dataFolder;
        std::function<DateTime()> now;
        std::uint64_t seed;
    };
    explicit LocalServer(Options) {}
    std::string address() const { return "http://127.0.0.1:9"; }
};
#endif

namespace tembarol {

// Members are initialised in the order the class declares them, and each needs the one before: the
// server's clock, the server, the platform, the engine. Reordering the declarations would use a
// member before it exists.
App::App(Options options)
    : serverSeconds_(options.clock.now().seconds()),
      server_(startServer(options)),
      desktop_({.dataFolder = options.dataFolder,
                .addresses = options.addresses.filledFrom(server_ ? server_->address() : ""),
                .device = options.device,
                .clock = options.clock,
                .wrapHttp = options.wrapHttp,
                .network = options.network}),
      engine_(desktop_.platform(), sceneTable(), options.seed) {
    desktop_.platform().files.removeLeftovers(PlayerFile::name);
    Scene& scene = engine_.scene();
    addSystemOverlays(scene, desktop_.adverts());
    // Added before the first scene is loaded and committed, so that it is in place for that scene
    // too.
    scene.building.add(ensureKeptObjects);
    scene.load(0);
    scene.commit();
}

// Defined here because `std::unique_ptr` needs the complete `LocalServer` to delete it, and the
// header only declares it.
App::~App() = default;

std::unique_ptr<LocalServer> App::startServer(const Options& options) {
    if (!options.addresses.lacksServer()) return nullptr;
    // The callback keeps `this`, so the `App` must stay at one address for as long as the server
    // lives.
    return std::make_unique<LocalServer>(
        LocalServer::Options{.dataFolder = options.dataFolder,
                             .now = [this] { return DateTime::fromSeconds(serverSeconds_); },
                             .seed = options.seed});
}

void App::frame(float realSeconds) {
    serverSeconds_ = engine_.platform.clock.now().seconds();
    guarded([&] { desktop_.poll(realSeconds); });
    engine_.frame(realSeconds);
}

Addresses readConfiguration(const std::filesystem::path& file) {
    if (file.empty()) return {};
    const std::optional<std::string> text = readFileAtMost(file, Addresses::maxFileBytes);
    if (!text) throw ConfigError("cannot read the configuration file " + file.string());
    if (text->size() > Addresses::maxFileBytes)
        throw ConfigError(
            fmt::format("the configuration file {} is larger than {} bytes", file.string(), Addresses::maxFileBytes));
    return Addresses::parse(*text);
}

}  // namespace tembarol
