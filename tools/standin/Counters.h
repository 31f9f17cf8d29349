#pragma once
// The player's counters as the stand-in keeps them: the stats (gold, silver, stamina, ...) and the
// bag's counts by item id, starting from the fixtures' state, changed by the requests that spend or
// gain as a table of rules says (game/counters.json), so that a purchase costs its price and a pack
// opened is one fewer, answer after answer.
//
// The rules file:
//   "stats":   {"yuanbao": 4, ...}  the stats kept, by their key in the player record, with the code
//                                   the stat push 3/4 sends them under;
//   "start":   {"stats": FILE, "bag": FILE}  the player record and the bag they start from (an
//                                   answer, whose first message holds the bag, or the bag itself:
//                                   its entries at "items", {uid, itemid, quantity, ...});
//   "shows":   {"stats": [MOD, ACT], "bag": [MOD, ACT]}  the answers that show the counters: their
//                                   stats and item counts are set from the counters;
//   "actions": {"MOD-ACT": [CHANGE, ...]}  what a request changes; a change is one of
//     {"stat": KEY, "add": N}                           a fixed amount;
//     {"stat": KEY, "add": -1, "by": FIELD, "table": {VALUE: N, ...}, "times": FIELD}
//                                                       N of the request's FIELD value, times the
//                                                       request's count field (a price); "by" a
//                                                       list of fields keys the table by their
//                                                       values joined by "-" ("total-1");
//     {"stat": KEY, "from": [MOD, ACT], "path": "a.b"}  the number at that path of the answer's
//                                                       first message of (MOD, ACT);
//     {"item": FIELD, "add": N, "table": {...}, "times": FIELD}  the item the request's FIELD names
//                                                       (through the table, when one is given),
//                                                       with "answers": [MOD, ACT, FIELD] also set
//                                                       as that field of the answer's message (and
//                                                       the request's item and count fields over
//                                                       that message's own);
//     {"gains": [MOD, ACT], "list": KEY}                each {itemid, quantity} of that message's list:
//                                                       -2 silver, -3 gold, any other id an item.
// A request whose changes would take a counter below zero, or that names no item or price the
// rules know, changes nothing. After a change the
// answer carries the stat push 3/4 of the stats changed and, for each item changed, its update 7/3
// with the new count (the answer's own updates of that item give way to it).
#include "base/Value.h"
#include "tools/standin/Message.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tools::standin {

class Fixtures;

class Counters {
public:
    // The rules of `relative` and the state of the fixtures they name. Throws base::Error, naming the
    // file, on a rule or a start it cannot read.
    Counters(const Fixtures& fixtures, const std::string& relative);

    // Changes the counters as the rules of (module, action) say for this request and its answer,
    // and adds the pushes of what changed to `answer`.
    void apply(int module, int action, const base::Value& request, std::vector<Message>& answer);
    // Sets the counters over the answer's messages that show them.
    void show(std::vector<Message>& answer) const;

    double count(std::int64_t itemid) const;

private:
    struct Change {
        std::string stat;  // or
        std::string item;  // the request's field naming the item, or
        int gainsMod = -1; // the answer's message holding a list of gains
        int gainsAct = -1;
        std::string list;
        double add = 1;
        std::vector<std::string> by; // the request's fields keying the table
        std::string times;
        std::map<std::string, double> table;
        int fromMod = -1, fromAct = -1;
        std::string path;
        int answersMod = -1, answersAct = -1; // the answer's message whose field names the item
        std::string answersField;
    };

    std::map<std::string, std::string> codes_; // stat key -> push code
    std::map<std::string, double> stats_;
    std::map<std::int64_t, double> counts_;
    std::map<std::int64_t, base::Value> entries_; // a bag entry per item id, for its updates
    std::map<std::string, std::vector<Change>> actions_;
    int statsMod_ = -1, statsAct_ = -1, bagMod_ = -1, bagAct_ = -1;
};

} // namespace tools::standin
