/*
 * Builds the harness from the command line, then answers commands from standard input until it
 * ends. Replies go to standard output and startup errors to standard error, with exit code 1, so
 * the reply stream holds only JSON lines.
 */
#include <iostream>

#include <CLI/CLI.hpp>

#include "driver/commands.h"
#include "driver/harness.h"

int main(int argc, char** argv) try {
    using namespace tembarol;

    Harness::Options options;
    std::filesystem::path configFile;
    // Kept as text, so that the default goes through the same parsing as a given time.
    std::string clock = options.clock.iso();
    CLI::App commandLine("Runs Tembarol with no window and takes one JSON command per line.");
    commandLine.add_option("--data-dir", options.dataFolder, "Where the player's data is kept")->required();
    commandLine.add_option("--config", configFile, "A JSON file of server addresses");
    commandLine.add_option("--seed", options.seed, "The random seed");
    commandLine.add_option("--device-id", options.deviceId, "The device's identifier");
    commandLine.add_option("--clock", clock, "The local time at the start, as 2026-03-02T10:00:00");
    commandLine.add_flag("--offline", options.offline, "Start with no network");
    // This macro returns from main itself on a bad option or --help.
    CLI11_PARSE(commandLine, argc, argv);

    const auto start = DateTime::parse(clock);
    if (!start) throw std::runtime_error("--clock takes a time such as 2026-03-02T10:00:00");
    options.clock = *start;
    options.addresses = readConfiguration(configFile);

    Harness harness(options);
    serveCommands(harness, std::cin, std::cout);
    return 0;
} catch (const std::exception& failure) {
    std::cerr << "tembarol-drive: " << failure.what() << '\n';
    return 1;
}
