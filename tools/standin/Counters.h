#pragma once
// The player's counters as the stand-in keeps them: the stats (gold, silver, stamina, ...) and the
// bag's counts by item id, starting from the fixtures' state, changed by the requests that spend or
// gain as a table of rules says (game/counters.json), so that a purchase costs its price and a pack
// opened is one fewer, answer after answer.
//
// The rules file:
//   "stats":   {"yuanbao": 4, ...}  the stats kept, by their key in the player record, with the code
//                                   the stat push 3/4 sends them under;
//   "start":   {"stats": FILE, "bag": FILE, "first": FILE}  the player record and the bag they
//                                   start from (an answer, whose first message holds the bag, or
//                                   the bag itself: its entries at "items", {uid, itemid, quantity,
//                                   ...}), and the first-recharge state ({charge, yuanbaoFetched,
//                                   libaoFetched, ...}, or an answer whose first message holds it);
//   "shows":   {"stats": [MOD, ACT], "bag": [MOD, ACT], "first": [MOD, ACT]}  the answers that show
//                                   the counters: their stats, item counts and first-recharge
//                                   state are set from the counters;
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
//                                                       -2 silver, -3 gold, any other id an item;
//     {"gains": [MOD, ACT], "fields": [ID, COUNT]}      that message itself one gain, its item id and
//                                                       count under those fields (a prize exchanged);
//     {"charge": FIELD, "table": {PRICE: N, ...}, "stats": [KEY, ...], "answers": [MOD, ACT]}
//                                                       the order the request's FIELD names (placed
//                                                       by placeOrder) credits N of its price to
//                                                       each stat listed, once: the order's result
//                                                       {suc, gain, remain, order_id} is set over
//                                                       that message (remain: the first stat's
//                                                       count); asked again, the same result and no
//                                                       second credit; an order never placed, or of
//                                                       a price the table lacks, suc 0 and gain 0;
//                                                       with "first": {PRICE: N, ...}, the player's
//                                                       first recharge (while the first-recharge
//                                                       state's charge is 0) sets that charge to N
//                                                       of its price, the gold a claim doubles;
//     {"claim": FLAG, "stat": KEY, "answers": [MOD, ACT]}  the first recharge's bonus claimed: while
//                                                       the state's charge is above 0 and its FLAG
//                                                       is 0, the charge is added to KEY and FLAG
//                                                       set to 1; the answer's message says the
//                                                       gold given as its "charge" (0 for none);
//                                                       with "gives": LIST in place of "stat", each
//                                                       {id, count} of the state's LIST is gained
//                                                       (as "gains" counts them), and with "after":
//                                                       FLAG2 only once the state's FLAG2 is set
//                                                       (the gift pack after the gold); "answers"
//                                                       may be left out.
//   "vip":     {"total": KEY, "level": KEY, "need": KEY, "levels": [N, ...]}  the VIP level follows
//                                                       the total stat (how many of the levels'
//                                                       totals it has reached) and the need is what
//                                                       the next level lacks (0 past the last).
// A request whose changes would take a counter below zero, or that names no item or price the
// rules know, changes nothing. After a change the
// answer carries the stat push 3/4 of the stats changed and, for each item changed, its update 7/3
// with the new count (the answer's own updates of that item give way to it), and the first-recharge
// state when that changed.
#include "base/Value.h"
#include "tools/standin/Message.h"

#include <cstdint>
#include <map>
#include <optional>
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

    // An order of the channel's payment for `price` (yuan), under its serial, for a later charge.
    void placeOrder(const std::string& serial, double price);

private:
    struct Order {
        double price = 0;
        bool credited = false;
    };
    // The result of a charge change, set over its answer's message once the counters moved.
    struct Charged {
        int mod = -1, act = -1;
        base::Value serial;
        bool suc = false;
        double gain = 0;
        std::string remainStat;
        Order* credit = nullptr; // the order credited by this request
        double firstBonus = 0;   // the bonus that this order, the first recharge, earns
    };
    struct Change {
        std::string stat;  // or
        std::string item;  // the request's field naming the item, or
        int gainsMod = -1; // the answer's message holding a list of gains
        int gainsAct = -1;
        std::string list;
        std::string idField = "itemid", countField = "quantity"; // of a gain
        bool whole = false;                                      // the message itself is the gain
        double add = 1;
        std::vector<std::string> by; // the request's fields keying the table
        std::string times;
        std::map<std::string, double> table;
        int fromMod = -1, fromAct = -1;
        std::string path;
        int answersMod = -1, answersAct = -1; // the answer's message whose field names the item
        std::string answersField;
        std::string charge;                  // the request's field naming the order
        std::vector<std::string> stats;      // the stats a charge credits
        std::map<std::string, double> first; // a first recharge's bonus by price
        std::string claim;                   // the first-recharge state's flag of a claim
        std::string after;                   // the flag of the claim it follows
        std::string gives;                   // the state's list of the items it gives
    };
    struct Vip {
        std::string total, level, need;
        std::vector<double> levels;
    };

    // Works out and applies the changes of one request (nothing when one would go below zero);
    // the charges' results go to `charged`.
    void change(const std::vector<Change>& rules, const base::Value& request, std::vector<Message>& answer,
                std::vector<Charged>& charged);
    // The VIP level and need that the total stat gives (the "vip" rule), into `changed`.
    void followVip(std::map<std::string, double>& changed);

    std::map<std::string, std::string> codes_; // stat key -> push code
    std::map<std::string, double> stats_;
    std::map<std::int64_t, double> counts_;
    std::map<std::int64_t, base::Value> entries_; // a bag entry per item id, for its updates
    std::map<std::string, std::vector<Change>> actions_;
    int statsMod_ = -1, statsAct_ = -1, bagMod_ = -1, bagAct_ = -1;
    std::map<std::string, Order> orders_; // by serial
    std::optional<Vip> vip_;
    base::Value first_; // the first-recharge state, an object; undefined without one
    int firstMod_ = -1, firstAct_ = -1;
};

} // namespace tools::standin
