/*
 * Wraps each script in a route handler that takes the turn, opens a transaction, runs the script
 * and commits before the reply is returned. The helpers below it build the replies in the form
 * that the app expects.
 */
#include "local_server/site.h"

#include <optional>

#include "core/text.h"
#include "local_server/world/schema.h"

namespace tembarol::server {

Site::Site(Routes& routes, LocalServer::Options options)
    : routes_(routes),
      options_(std::move(options)),
      database_(openDatabase(options_.dataFolder, !options_.diskOnly)),
      random_(*options_.seed) {}

void Site::add(std::string method, std::string path, Script script) {
    routes_.add(std::move(method), std::move(path), [this, script = std::move(script)](const Request& request) {
        // Taken before the transaction and so released after it: the next script starts only once
        // this one's transaction has ended.
        std::unique_lock turn(turn_);
        std::optional<Database::Transaction> transaction(std::in_place, database_);
        // The lock must be free during the work, and the new transaction may begin only after the
        // turn is taken again.
        const auto outOfTurn = [&](const std::function<void()>& work) {
            transaction->commit();
            transaction.reset();
            turn.unlock();
            if (options_.outOfTurn) options_.outOfTurn();
            work();
            turn.lock();
            transaction.emplace(database_);
        };
        // The time is read once, after the wait for the turn, and does not move on during slow
        // work.
        Call call{request, database_, random_, now(), outOfTurn};
        Reply reply = script(call);
        // A script that throws never gets here, so nothing is committed for its current
        // transaction.
        transaction->commit();
        return reply;
    });
}

Reply fields(const std::vector<std::string>& values) {
    std::vector<std::string> safe;
    // A "~" inside a value would split it into two fields, so "a~b" is sent as "a-b".
    for (const auto& value : values) safe.push_back(text::replaceAll(value, "~", "-"));
    return {" " + text::join(safe, "~")};
}

Reply say(std::string_view message) {
    return fields({std::string(message)});
}

Reply refuse(std::string_view reason, Status status) {
    Reply reply = say(reason);
    reply.status = status;
    return reply;
}

std::string column(const std::vector<Row>& rows, int index, std::string_view separator) {
    std::vector<std::string> cells;
    for (const Row& row : rows) cells.push_back(row.text(index));
    return text::join(cells, separator);
}

}  // namespace tembarol::server
