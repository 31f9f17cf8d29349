#pragma once
// The game server's modules as the stand-in plays them, whatever the transport: each request of a
// (module, action) is answered by the messages scripted for it, or else by the fixture
// game/MODULE-ACTION.json, or else by no message; queued pushes follow the answer's own messages.
// The HTTP front sends an answer as one JSON array; the socket front sends each message as a
// frame.
//
// A fixture answer is a JSON array of {"mod", "act", "data"}; in place of "data" an element may
// name a fixture file holding it, {"mod", "act", "dataFile": "game/player.json"}, and "dataSet" may
// set some fields over the data's object, {"dataFile": "game/fightReport.json", "dataSet": {"type": 92}}.
// "turns" answers each request of its (module, action) with the next data of a list, from the
// first on (the random name 2/3 gives another name each time, the same names in every run).
// "dataPick" takes the data from the element of another fixture's list that the request names
// (the strengthening answers about the piece asked, from the equipment bag).
// An element with "after": "MODULE-ACTION" answers only once a request of that module and action
// has been answered (the world it left: a campaign fight clears its stage); it then keeps the
// "otherwise" elements out, as an element answering the request's own fields ("requestIs") does.
// "raise" adds to the numbers of the entry a "dataPick" picked and keeps it raised for the next
// pick and for every answer of that list (a piece strengthened stays at its new level);
// "remember" keeps request fields under names and "recall" sets an answer's fields from them (the
// team name typed at creation is the player's name from then on); "lineUp" sets a team's members
// from a list of fighters in the order a remembered list of ids gives (the arena's fight shows the
// player's members in the battle order last sent).
// "take" moves the entry of a list that the request names out of it, and into another list with
// "to", for every answer of those lists from then on (an application approved leaves the
// applicants and joins the members).
//
// A world's pushes once the player is in the game: push/after-enter.json lists fixture answers
// ("game/31-2.json"), whose messages the first enter answer (3/3) queues for the answer after it.
//
// The player's counters (Counters, with the rules of game/counters.json when the fixtures have
// one) change with the fixture answers and show in them; each GameModules starts from the
// fixtures' state.
//
// This is where the stand-in reads and writes JSON. Scripted Values are kept as given (objects are
// shared): do not change them after handing them over.
#include "tools/standin/Counters.h"
#include "tools/standin/Message.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tools::standin {

class Fixtures;

class GameModules {
public:
    explicit GameModules(const Fixtures& fixtures);

    void script(int module, int action, std::vector<Message> reply);
    void clearScripts();
    void push(Message message);
    // Queues the messages of a fixture answer (its dataFile elements read) as pushes, in order.
    // Throws base::Error when the fixture is missing or is not an array of messages.
    void pushFixture(const std::string& relative, std::string_view host, int port);

    struct Answer {
        std::string body;  // the HTTP answer: a JSON array of {"mod", "act", "data"}
        std::string error; // a fixture that could not be read: no body then
    };
    // host and port fill the placeholders of fixture files; the request object (the form field
    // "data") fills the fields of a fixture's echoes ("requestSet"), dropped without it, and picks the
    // elements that answer it in particular ("requestIs", "otherwise").
    Answer answerHttp(int module, int action, std::string_view host, int port, const base::Value& request = {});

    struct Messages {
        std::vector<Message> messages; // the socket answer: one frame each (undefined data is null)
        std::string error;             // a fixture that could not be read: no messages then
    };
    Messages answerSocket(int module, int action, std::string_view host, int port, const base::Value& request = {});

    // A new order of the channel's payment for `price` (the yuan asked, as the form gave it): its
    // serial, "standin-order-" and the orders placed so far counted from 1. The player's charge
    // 3/10 of that serial credits it once (Counters' "charge").
    std::string placeOrder(const std::string& price);

    // The request's form field "data" as JSON; undefined with error set when it does not parse.
    static base::Value readRequestData(std::string_view text, std::string& error);

private:
    std::vector<Message> answerMessages(int module, int action, std::string_view host, int port,
                                        const base::Value& request);
    // A "dataPick" {"file", "list", "by", "fields", "into"}: the data becomes the element of the
    // file's list (the first message's data of an answer; "list" may name several, looked through
    // in turn) whose field `by` is the request's, or, with "fields", takes those of its fields, or,
    // with "into" {PATH: FIELD}, sets the data's paths to its fields; without such a request or
    // element the data stays. `raise` {FIELD: N} adds N to the numbers of the element picked and
    // keeps it so (`raised_`).
    void pick(base::Value& data, const base::Value& rule, const base::Value& request, const std::string& relative,
              std::string_view host, int port, const base::Value& raise) const;
    // A "lineUp" {"file", "list", "by", "order", "into"}: the members at the data's path `into` (an
    // array, or with "*" steps every array it reaches) take, position by position, the fields of
    // the file list's entries, but `by`, in the order of the ids remembered under `order` (an id
    // without an entry adds none), or in the list's own order while none are; positions past
    // either end stay as they are.
    void lineUp(base::Value& data, const base::Value& rule, const std::string& relative, std::string_view host,
                int port) const;
    // A "take" {"file", "list", "by": [FIELD...], "to": {"file", "list"}}: the entry of the file's
    // list (the first message's data of an answer) whose fields `by` are the request's leaves that
    // list and, with "to", joins the end of the other file's list. Kept for every later answer of
    // those lists (`gone_`, `joined_`).
    // Without the request's fields, or without such an entry, nothing changes.
    void take(const base::Value& rule, const base::Value& request, const std::string& relative, std::string_view host,
              int port) const;
    // The data of a fixture file whose lists answers pick from or take from: the file's own data,
    // or the first message's data of an answer, with its lists as answers left them.
    base::Value listsData(const std::string& file, const std::string& relative, std::string_view host, int port) const;
    // The entries of a fixture file's lists that answers raised, took out or moved in, over `data`
    // (the file's data).
    void overlay(base::Value& data, const std::string& file) const;
    std::vector<Message> readFixture(const std::string& relative, std::string_view host, int port,
                                     const base::Value& request = {}) const;

    // The messages of the fixture answers that push/after-enter.json lists, in order, which the
    // first enter answer (3/3) of a server queues for the answer after it: a world's pushes once
    // the player is in the game. None without the list; throws base::Error when the list or a
    // fixture it names cannot be read.
    std::vector<Message> afterEnterPushes(std::string_view host, int port) const;
    // The counters, read on the first answer; null when the fixtures keep none.
    Counters* counters();

    const Fixtures& fixtures_;
    std::unique_ptr<Counters> counters_;
    bool countersRead_ = false;
    bool enteredOnce_ = false; // the after-enter pushes have been queued
    int ordersPlaced_ = 0;
    std::mutex mutex_;
    std::map<std::pair<int, int>, std::vector<Message>> scripts_;
    std::vector<Message> pushes_;
    std::set<std::pair<int, int>> answered_;                  // every (module, action) answered so far
    std::map<std::pair<int, int>, std::size_t> answerCounts_; // how often each was answered
    // What the requests left in the world (read and written under mutex_, by the answers): the
    // entries raised, by fixture file, list and the JSON of their field `by`; the request fields
    // remembered ("remember"), by key.
    struct Raised {
        std::string by;
        base::Value entry;
    };
    mutable std::map<std::string, std::map<std::string, std::map<std::string, Raised>>> raised_;
    mutable std::map<std::string, base::Value> remembered_;
    // The entries taken out of a file's list, by file and list: each by its fields `by` and their
    // JSON; and the entries moved into one, in the order they came.
    struct Gone {
        std::vector<std::string> by;
        std::string key;
    };
    mutable std::map<std::string, std::map<std::string, std::vector<Gone>>> gone_;
    mutable std::map<std::string, std::map<std::string, std::vector<base::Value>>> joined_;
};

} // namespace tools::standin
