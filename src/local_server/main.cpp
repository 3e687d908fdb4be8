/*
 * Runs the local server as a program of its own: it reads the command line, starts the server,
 * prints the address and a ready configuration line, then sleeps until SIGINT or SIGTERM. Leaving
 * the block after the wait destroys the server, which is the orderly shutdown.
 */
#include <csignal>
#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include "local_server/local_server.h"

namespace {

constexpr int defaultPort = 8642;

std::filesystem::path defaultDataFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty variable counts as unset, or the folder would become a relative path.
    if (data && *data) return std::filesystem::path(data) / "tembarol";
    return std::filesystem::path(home ? home : ".") / ".local/share/tembarol";
}

void announce(const std::string& address) {
    // The doubled braces print as single ones, so the last line comes out as JSON.
    fmt::print(R"(Tembarol's local server is at {0}
Save the next line to a file and start each app with --config FILE. Ctrl+C stops the server.
{{"main_server": "{0}", "second_server": "{0}", "realtime_database": "{0}"}}
)",
               address);
    // Into a pipe or a file, output is buffered in blocks and would stay unseen while the process
    // waits.
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    tembarol::LocalServer::Options options{.dataFolder = defaultDataFolder(), .diskOnly = true, .port = defaultPort};
    CLI::App commandLine("Tembarol's local server on its own, for several players on this machine.");
    commandLine.add_option("--port", options.port, "The loopback port; 0 takes any free one")
        ->check(CLI::Range(0, 65535))
        ->capture_default_str();
    commandLine.add_option("--data-dir", options.dataFolder, "Where the database is kept")->capture_default_str();
    // Returns from main by itself for --help or a bad argument.
    CLI11_PARSE(commandLine, argc, argv);

    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        const tembarol::LocalServer server(options);
        announce(server.address());
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tembarol-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
