/*
 * Loads a table of rules and a starting state, then keeps running balances that later requests
 * spend from or add to. The constructor checks the rules up front, so the code that runs per
 * request relies on each named stat being kept. apply() looks up the rules for one request, lets
 * change() gather all the deltas, refuses the lot if a balance would go negative, and otherwise
 * commits them and appends pushes to the answer. placeOrder() has to come before the charge that
 * names its serial. show() writes the current balances over the messages that display them and
 * alters no counter itself.
 */
#include "tools/standin/Counters.h"

#include "base/Ecma.h"
#include "base/Error.h"
#include "base/Json.h"
#include "tools/standin/Fixtures.h"

#include <algorithm>
#include <cmath>

namespace tools::standin {

namespace {

// The silver and gold of a list of gains, by their item ids there.
constexpr std::int64_t kSilverId = -2;
constexpr std::int64_t kGoldId = -3;

// Goes through JSON text, so the result shares no object with the source and either can be set
// without touching the other. A value that yields no text comes back as null.
base::Value copyOf(const base::Value& v)
{
    return base::Json::parse(base::Json::stringify(v).value_or("null"));
}

// A request's or an answer's value as the key of a table: a number as its decimal text.
std::string keyOf(const base::Value& v)
{
    return v.isNumber() ? base::numberToString(v.toNumber()) : v.toString();
}

// An order's price goes through the same number formatting as a request's value, so both meet the
// text keys of a rule's table on equal terms.
std::string keyOf(double n)
{
    return base::numberToString(n);
}

// The value at the steps of `path` ("reward.meso") below `v`; undefined where a step is missing.
base::Value at(base::Value v, const std::string& path)
{
    // For "reward.meso" the first pass finds the dot at 6 and steps into "reward", then from
    // becomes 7 and the second pass takes "meso", finds no dot and stops. Stepping into something
    // that is not an object gives undefined, which ends the loop too.
    std::size_t from = 0;
    while (from <= path.size() && !v.isUndefined()) {
        const auto dot = path.find('.', from);
        const std::string step = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
        v = v.isObject() ? v.get(step) : base::Value();
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    return v;
}

} // namespace

// The order of reading matters: the stats fill codes_ and the first-recharge state fills first_
// before the actions and the VIP rule are checked against them. Anything malformed throws, so an
// object that was built holds only rules that passed these checks.
Counters::Counters(const Fixtures& fixtures, const std::string& relative)
{
    const auto fail = [&](const std::string& why) { return base::Error(relative + ": " + why); };
    // A name that is not a string takes the same path as a file that fails to load: both end in
    // the "no fixture" error.
    const auto read = [&](const base::Value& name) {
        const auto file = name.isString() ? fixtures.load(name.toString(), "127.0.0.1", 0) : std::nullopt;
        if (!file) throw fail("no fixture " + name.toString());
        return base::Json::parse(file->body);
    };
    const auto loaded = fixtures.load(relative, "127.0.0.1", 0);
    if (!loaded) throw fail("no such fixture");
    const base::Value rules = base::Json::parse(loaded->body);
    if (!rules.isObject() || !rules["stats"].isObject() || !rules["actions"].isObject())
        throw fail("the rules are an object with \"stats\" and \"actions\"");
    // Only two integers are accepted. The targets start at -1, and later code tests for a value of
    // 0 or more to learn whether a message was named at all.
    const auto pair = [&](const base::Value& v, int& mod, int& act, const std::string& what) {
        if (!v.isArray() || v.length() != 2 || !v[std::size_t(0)].isInt() || !v[std::size_t(1)].isInt())
            throw fail(what + " names a message as [MOD, ACT]");
        mod = v[std::size_t(0)].toInt();
        act = v[std::size_t(1)].toInt();
    };

    const base::Value player = read(rules["start"]["stats"]);
    // codes_ and stats_ are filled together and so hold the same keys. The later at() lookups on
    // either map depend on that.
    rules["stats"].forEachField([&](const std::string& key, const base::Value& code) {
        if (!player[key].isNumber()) throw fail("the player record has no number " + key);
        codes_[key] = keyOf(code);
        stats_[key] = player[key].toNumber();
    });
    // The bag: an answer's first message, or the data itself.
    base::Value bag = read(rules["start"]["bag"]);
    if (bag.isArray()) bag = bag[std::size_t(0)]["data"];
    if (!bag["items"].isArray()) throw fail("the bag has no items");
    bag["items"].forEachElement([&](const base::Value& entry) {
        // An item's first entry holds its count.
        const auto id = std::int64_t(entry["itemid"].toNumber());
        if (entries_.count(id)) return;
        counts_[id] = entry["quantity"].toNumber();
        // Kept as a pattern for later updates of this item. Its own quantity goes stale once the
        // count moves, so whoever copies it must set the quantity from counts_.
        entries_[id] = copyOf(entry);
    });
    if (rules["shows"].has("stats")) pair(rules["shows"]["stats"], statsMod_, statsAct_, "shows.stats");
    if (rules["shows"].has("bag")) pair(rules["shows"]["bag"], bagMod_, bagAct_, "shows.bag");
    // The first-recharge state: an answer's first message.
    if (rules["start"].has("first")) {
        base::Value state = read(rules["start"]["first"]);
        if (state.isArray()) state = state[std::size_t(0)]["data"];
        if (!state.isObject() || !state["charge"].isNumber()) throw fail("the first-recharge state has no charge");
        // A detached copy, because claims and charges write into first_ later on.
        first_ = copyOf(state);
        // change() pushes this state whenever it alters it, so it needs a message to push it
        // under.
        if (!rules["shows"].has("first")) throw fail("shows.first names the first-recharge state's message");
        pair(rules["shows"]["first"], firstMod_, firstAct_, "shows.first");
    }

    rules["actions"].forEachField([&](const std::string& action, const base::Value& list) {
        if (!list.isArray()) throw fail(action + ": a list of changes");
        for (const auto& rule : list.elements()) {
            // Fields left out keep their defaults. In particular add is 1, so a rule with only
            // "from" credits exactly the number it finds in the answer.
            Change c;
            c.stat = rule["stat"].isString() ? rule["stat"].toString() : "";
            c.item = rule["item"].isString() ? rule["item"].toString() : "";
            if (rule.has("gains")) pair(rule["gains"], c.gainsMod, c.gainsAct, action + ": gains");
            c.list = rule["list"].isString() ? rule["list"].toString() : "items";
            if (rule.has("fields")) {
                const base::Value f = rule["fields"];
                // "gains" must have been read by now, as a negative gainsMod is how its absence
                // shows. "list" is refused alongside, since a message is either one gain or a
                // holder of many.
                if (c.gainsMod < 0 || !f.isArray() || f.length() != 2 || !f[std::size_t(0)].isString() ||
                    !f[std::size_t(1)].isString() || rule.has("list"))
                    throw fail(action + ": \"fields\" names the item and count fields of a message of gains");
                c.whole = true;
                c.idField = f[std::size_t(0)].toString();
                c.countField = f[std::size_t(1)].toString();
            }
            if (rule.has("add")) c.add = rule["add"].toNumber();
            // "by" names one request field or a list of them, whose values joined by "-" key the
            // table ("total-1": a claim's list and tier).
            if (rule["by"].isString()) c.by.push_back(rule["by"].toString());
            // Both spellings of "by" end up in the same vector, in the order written, and that
            // order is the order of the parts in the table key.
            rule["by"].forEachElement([&](const base::Value& field) {
                if (!field.isString()) throw fail(action + ": \"by\" names request fields");
                c.by.push_back(field.toString());
            });
            c.times = rule["times"].isString() ? rule["times"].toString() : "";
            rule["table"].forEachField([&](const std::string& k, const base::Value& v) { c.table[k] = v.toNumber(); });
            if (rule.has("from")) pair(rule["from"], c.fromMod, c.fromAct, action + ": from");
            c.path = rule["path"].isString() ? rule["path"].toString() : "";
            c.charge = rule["charge"].isString() ? rule["charge"].toString() : "";
            rule["first"].forEachField([&](const std::string& k, const base::Value& v) { c.first[k] = v.toNumber(); });
            c.claim = rule["claim"].isString() ? rule["claim"].toString() : "";
            c.after = rule["after"].isString() ? rule["after"].toString() : "";
            c.gives = rule["gives"].isString() ? rule["gives"].toString() : "";
            if ((!c.first.empty() || !c.claim.empty()) && !first_.isObject())
                throw fail(action + ": a first recharge needs the first-recharge state (start.first)");
            rule["stats"].forEachElement([&](const base::Value& stat) {
                if (!stat.isString() || !codes_.count(stat.toString()))
                    throw fail(action + ": a charge credits stats that are kept");
                c.stats.push_back(stat.toString());
            });
            if (!c.charge.empty() || !c.claim.empty()) {
                // A charge always gets this check, so one without "answers" throws here. A claim
                // is checked only if it gives them, and otherwise keeps -1.
                if (!c.charge.empty() || rule.has("answers"))
                    pair(rule["answers"], c.answersMod, c.answersAct, action + ": a charge's or claim's answers");
                if (!c.charge.empty() && (c.table.empty() || c.stats.empty()))
                    throw fail(action + ": a charge reads a \"table\" of prices and credits \"stats\"");
                // The two sides are equal when both are given or neither is, so this demands
                // exactly one of them.
                if (!c.claim.empty() && c.stat.empty() == c.gives.empty())
                    throw fail(action + ": a claim credits a \"stat\" or \"gives\" the state's items");
            } else if (rule.has("answers")) {
                const base::Value a = rule["answers"];
                if (!a.isArray() || a.length() != 3 || !a[std::size_t(0)].isInt() || !a[std::size_t(1)].isInt() ||
                    !a[std::size_t(2)].isString())
                    throw fail(action + ": answers names a message's field as [MOD, ACT, FIELD]");
                c.answersMod = a[std::size_t(0)].toInt();
                c.answersAct = a[std::size_t(1)].toInt();
                c.answersField = a[std::size_t(2)].toString();
            }
            // A claim's "stat" only says where its gold goes, so it is not counted as a kind of
            // its own. A claim with a stat sums to 1 and passes, while a stat together with an
            // item sums to 2 and is refused.
            const int kinds = (!c.stat.empty() && c.claim.empty()) + !c.item.empty() + (c.gainsMod >= 0) +
                              !c.charge.empty() + !c.claim.empty();
            if (kinds != 1)
                throw fail(action + ": a change names one of \"stat\", \"item\", \"gains\", \"charge\" or \"claim\"");
            // Without this check a mistyped key would create a new stat in change() that has no
            // push code.
            if (!c.stat.empty() && !codes_.count(c.stat)) throw fail(action + ": no stat " + c.stat + " is kept");
            if (!c.by.empty() && c.table.empty()) throw fail(action + ": \"by\" reads a \"table\"");
            actions_[action].push_back(std::move(c));
        }
    });

    if (rules.has("vip")) {
        const base::Value v = rules["vip"];
        Vip vip;
        const auto stat = [&](const char* name) {
            const base::Value key = v[name];
            if (!key.isString() || !codes_.count(key.toString()))
                throw fail(std::string("vip: no stat kept as ") + name);
            return key.toString();
        };
        vip.total = stat("total");
        vip.level = stat("level");
        vip.need = stat("need");
        // The totals must rise strictly, because followVip() stops at the first one not yet
        // reached and takes all those before it as reached.
        v["levels"].forEachElement([&](const base::Value& n) {
            if (!n.isNumber() || (!vip.levels.empty() && n.toNumber() <= vip.levels.back()))
                throw fail("vip: the levels' totals rise");
            vip.levels.push_back(n.toNumber());
        });
        if (vip.levels.empty()) throw fail("vip: the levels' totals rise");
        vip_ = std::move(vip);
    }
}

// Only records the price; nothing is credited until a charge names the serial. Placing the same
// serial again replaces the order and leaves it uncredited.
void Counters::placeOrder(const std::string& serial, double price)
{
    orders_[serial] = Order{price, false};
}

void Counters::apply(int module, int action, const base::Value& request, std::vector<Message>& answer)
{
    // The key is built just as the rules spell it, so module 7 and action 3 look up "7-3". A
    // request without rules leaves both the counters and the answer alone.
    const auto rules = actions_.find(std::to_string(module) + "-" + std::to_string(action));
    if (rules == actions_.end()) return;
    std::vector<Charged> charged;
    // Must run before the loop below, which reads the balance left after any credit.
    change(rules->second, request, answer, charged);
    // The orders' results, whether or not the counters moved.
    for (const Charged& ch : charged) {
        for (auto& m : answer) {
            if (m.mod != ch.mod || m.act != ch.act || !m.data.isObject()) continue;
            m.data.set("suc", ch.suc ? 1 : 0);
            m.data.set("gain", ch.gain);
            m.data.set("remain", stats_.at(ch.remainStat));
            m.data.set("order_id", ch.serial.isString() ? ch.serial : base::Value(nullptr));
        }
    }
}

// Works in two phases. The loop over the rules only sums deltas into local maps, so any return
// before the checks are passed leaves the balances, orders and first-recharge state as they were.
// After the checks nothing returns early, and everything is written together.
void Counters::change(const std::vector<Change>& rules, const base::Value& request, std::vector<Message>& answer,
                      std::vector<Charged>& charged)
{
    // Gives the first match, or undefined when there is none. All pushes are appended after the
    // rules have been read, so a rule never reads back a push made by this same call.
    const auto message = [&](int mod, int act) {
        for (const auto& m : answer)
            if (m.mod == mod && m.act == act) return m.data;
        return base::Value();
    };
    // What the request changes, before any of it is applied.
    std::map<std::string, double> stats;
    // These are deltas, summed over all the rules before being judged. With a count of 3, one rule
    // taking 5 and another adding 10 sum to 5, giving 8, and pass, though the first alone would
    // not.
    std::map<std::int64_t, double> counts;
    std::vector<std::pair<const Change*, double>> claims; // the claims made, with the gold given
    // A claim's answer says the gold it gave: none unless the counters move.
    const auto sayClaimed = [&](const Change& c, double given) {
        for (auto& m : answer)
            if (m.mod == c.answersMod && m.act == c.answersAct && m.data.isObject()) m.data.set("charge", given);
    };
    // Written before anything can return, so a refused or undue claim still answers with 0. The
    // real amount replaces it at the commit.
    for (const auto& c : rules)
        if (!c.claim.empty()) sayClaimed(c, 0);
    // An item gained, by its id: -2 silver, -3 gold, any other id above 0 an item.
    const auto gain = [&](double itemid, double n) {
        // Non-finite input is dropped before the cast to an integer. An id of 0, another negative
        // id, or silver or gold whose stat is not kept falls through all the branches and adds
        // nothing.
        if (!std::isfinite(itemid) || !std::isfinite(n)) return;
        const auto id = std::int64_t(itemid);
        if (id == kSilverId && codes_.count("yinbi"))
            stats["yinbi"] += n;
        else if (id == kGoldId && codes_.count("yuanbao"))
            stats["yuanbao"] += n;
        else if (id > 0)
            counts[id] += n;
    };
    for (const auto& c : rules) {
        if (!c.charge.empty()) {
            // Starts out as a failed charge with gain 0 and is recorded whatever happens next, so
            // an unknown serial still gets a result in the answer.
            Charged ch{c.answersMod, c.answersAct, request[c.charge], false, 0, c.stats.front(), nullptr};
            const auto order = ch.serial.isString() ? orders_.find(ch.serial.toString()) : orders_.end();
            // An unknown order and a price missing from the table both lead to the same end
            // iterator, so one test below covers both.
            const auto row = order == orders_.end() ? c.table.end() : c.table.find(keyOf(order->second.price));
            if (row != c.table.end()) {
                ch.suc = true;
                ch.gain = row->second;
                // An order credited earlier still reports success and its gain, but adds no delta
                // and leaves credit null.
                if (!order->second.credited) {
                    for (const std::string& stat : c.stats) stats[stat] += row->second;
                    // Only remembered here; the flag is set at the commit, so a request refused by
                    // the checks leaves the order open to a later charge.
                    ch.credit = &order->second;
                    // The first recharge: what the first-recharge bonus will double.
                    const auto bonus = c.first.find(row->first);
                    if (bonus != c.first.end() && first_["charge"].toNumber() == 0) ch.firstBonus = bonus->second;
                }
            }
            charged.push_back(std::move(ch));
            continue;
        }
        if (!c.claim.empty()) {
            // A first-recharge reward, once, after the first recharge (and after the claim it
            // follows): its gold doubled, or its gift pack's items.
            const double bonus = first_["charge"].toNumber();
            const bool due =
                bonus > 0 && first_[c.claim].toNumber() == 0 && (c.after.empty() || first_[c.after].toNumber() != 0);
            // A claim that is not due is skipped rather than ending the call, so the other rules
            // of the request still apply.
            if (!due) continue;
            if (!c.stat.empty()) stats[c.stat] += bonus;
            first_[c.gives].forEachElement(
                [&](const base::Value& item) { gain(item["id"].toNumber(), item["count"].toNumber()); });
            claims.push_back({&c, bonus});
            continue;
        }
        double amount = c.add;
        // The factors multiply in any order: with add -1, a count of 3 and a table price of 100,
        // the delta is -300. A count that is missing or not a number counts as 1.
        if (!c.times.empty()) amount *= request[c.times].isNumber() ? request[c.times].toNumber() : 1;
        if (c.fromMod >= 0) amount *= at(message(c.fromMod, c.fromAct), c.path).toNumber();
        if (c.gainsMod >= 0) {
            const base::Value gains = message(c.gainsMod, c.gainsAct);
            const auto gained = [&](const base::Value& entry) {
                gain(entry[c.idField].toNumber(), entry[c.countField].toNumber());
            };
            if (c.whole) {
                gained(gains);
            } else {
                gains[c.list].forEachElement([&](const base::Value& entry) { gained(entry); });
            }
            // Gains carry their own quantities, so the amount worked out above, with its "add" and
            // "times", plays no part in them.
            continue;
        }
        if (!c.item.empty()) {
            const base::Value named = request[c.item];
            double id = named.toNumber();
            // With a table, the request's value is only a key and the row holds the real item id.
            // A missing row gives 0, which the next check turns away.
            if (!c.table.empty()) {
                const auto row = c.table.find(keyOf(named));
                id = row == c.table.end() ? 0 : row->second;
            }
            // No item named that the rules know: the request uses, buys or opens nothing.
            if (!std::isfinite(id) || id <= 0) return;
            counts[std::int64_t(id)] += amount;
            // The answer names what was asked: the item, and the request's fields read for it.
            for (auto& m : answer) {
                if (m.mod != c.answersMod || m.act != c.answersAct || !m.data.isObject()) continue;
                m.data.set(c.answersField, id);
                // Skipped when this is the very field just set, or the request's raw value would
                // overwrite the id found through the table.
                if (c.answersField != c.item && m.data.has(c.item)) m.data.set(c.item, named);
                if (!c.times.empty() && request.has(c.times)) m.data.set(c.times, request[c.times]);
            }
            continue;
        }
        if (!c.by.empty()) {
            std::string key;
            for (const std::string& field : c.by) key += (key.empty() ? "" : "-") + keyOf(request[field]);
            const auto row = c.table.find(key);
            // A key the table lacks abandons the whole request, including the deltas of earlier
            // rules, not just this one.
            if (row == c.table.end()) return;
            amount *= row->second;
        }
        // A number missing from the answer can make the amount non-finite. That rule is then
        // dropped and the others go on.
        if (std::isfinite(amount)) stats[c.stat] += amount;
    }
    // Every stat and every item must pass before the first write. Ending at exactly 0 is allowed,
    // so the last 5 of something can be spent.
    for (const auto& [key, d] : stats)
        if (stats_[key] + d < 0) return;
    for (const auto& [id, d] : counts)
        if (counts_[id] + d < 0) return;

    bool firstChanged = false;
    for (const Charged& ch : charged) {
        if (ch.credit) ch.credit->credited = true;
        if (ch.firstBonus > 0) {
            first_.set("charge", ch.firstBonus);
            firstChanged = true;
        }
    }
    // Sets each claimed flag to 1, which is what makes the same claim not due the next time.
    for (const auto& [c, given] : claims) {
        first_.set(c->claim, 1);
        sayClaimed(*c, given);
        firstChanged = true;
    }
    std::map<std::string, double> changed;
    for (const auto& [key, d] : stats) {
        // Deltas that cancel out leave the balance as it was, so no push reports them.
        if (d == 0) continue;
        stats_[key] += d;
        changed[key] = stats_[key];
    }
    // Has to follow the new totals and precede the push, so that a level gained travels in the
    // same message as the total that earned it.
    followVip(changed);
    // In the order of their codes: the client takes the VIP level (8) before its need (14).
    std::map<double, std::pair<std::string, double>> byCode;
    // Sorted by the code as a number, since as text "14" would come before "8".
    for (const auto& [key, value] : changed) byCode[base::Value(codes_.at(key)).toNumber()] = {codes_.at(key), value};
    base::Value push = base::Value::object();
    for (const auto& [code, stat] : byCode) push.set(stat.first, stat.second);
    if (!changed.empty()) answer.push_back({3, 4, push});
    for (const auto& [id, d] : counts) {
        if (d == 0) continue;
        counts_[id] += d;
        base::Value entry = entries_.count(id) ? copyOf(entries_[id])
                                               : base::Value::object({{"teamMember", -1},
                                                                      {"memberPos", 0},
                                                                      {"role", 0},
                                                                      {"uid", "it-" + std::to_string(id)},
                                                                      {"itemid", double(id)},
                                                                      {"quantity", 0},
                                                                      {"shenjia", 0},
                                                                      {"skillPos", 0}});
        // Stored the first time an item is gained. This keeps the rule show() depends on: each
        // item with a count above 0 has an entry.
        if (!entries_.count(id)) entries_[id] = copyOf(entry);
        entry.set("quantity", counts_[id]);
        // In place of the answer's own updates of the item, where the first of them stood.
        const auto isUpdate = [&, itemId = id](const Message& m) {
            return m.mod == 7 && m.act == 3 && std::int64_t(m.data["itemid"].toNumber()) == itemId;
        };
        const auto first = std::find_if(answer.begin(), answer.end(), isUpdate);
        if (first == answer.end()) {
            answer.push_back({7, 3, entry});
            continue;
        }
        first->data = entry;
        // The first update now holds the new count, so later ones for the same item go; left in
        // place, they would follow it with other counts.
        answer.erase(std::remove_if(first + 1, answer.end(), isUpdate), answer.end());
    }
    // A copy is sent, so later changes to first_ cannot reach into an answer already given.
    if (firstChanged) answer.push_back({firstMod_, firstAct_, copyOf(first_)});
}

// Does nothing unless the total itself moved in this request. Level and need are derived values:
// what they held before is overwritten, and they join the changed stats only if they differ.
void Counters::followVip(std::map<std::string, double>& changed)
{
    if (!vip_ || !changed.count(vip_->total)) return;
    const double total = stats_[vip_->total];
    double level = 0, need = 0;
    // With levels at 100 and 500, a total of 300 passes the first and stops at the second: level
    // 1, need 200. A total of exactly 500 counts as reached, giving level 2 and a need of 0.
    for (const double reached : vip_->levels) {
        if (total < reached) {
            need = reached - total;
            break;
        }
        ++level;
    }
    for (const auto& [key, value] : {std::pair{vip_->level, level}, std::pair{vip_->need, need}}) {
        if (stats_[key] == value) continue;
        stats_[key] = value;
        changed[key] = value;
    }
}

void Counters::show(std::vector<Message>& answer) const
{
    for (auto& m : answer) {
        if (m.mod == statsMod_ && m.act == statsAct_ && m.data.isObject()) {
            // Here the stats go under their own keys, as in the player record, not under the codes
            // used by the push.
            for (const auto& [key, value] : stats_) m.data.set(key, value);
        }
        if (first_.isObject() && m.mod == firstMod_ && m.act == firstAct_ && m.data.isObject()) {
            // Lays the kept fields over the message's own; a field the kept state lacks stays as
            // the message had it.
            first_.forEachField(
                [&](const std::string& key, const base::Value& value) { m.data.set(key, copyOf(value)); });
        }
        if (m.mod == bagMod_ && m.act == bagAct_ && m.data["items"].isArray()) {
            // The bag's entries with the counts kept: an item used up leaves, an item gained joins.
            base::Value items = base::Value::array();
            std::map<std::int64_t, bool> listed;
            for (const auto& entry : m.data["items"].elements()) {
                const auto id = std::int64_t(entry["itemid"].toNumber());
                // Only an item's first entry carries the count, matching how the constructor read
                // the bag. Repeated entries pass through unchanged.
                if (listed[id]) {
                    items.push(entry);
                    continue;
                }
                // Marked before the count is tested, so an item used up is known as seen and not
                // considered again below.
                listed[id] = true;
                const double n = count(id);
                if (n <= 0) continue;
                entry.set("quantity", n);
                items.push(entry);
            }
            for (const auto& [id, n] : counts_) {
                // Adds the items the message did not list. The count is tested before entries_ is
                // read, because a refused request can leave a count of 0 for an item that has no
                // entry, and at() would throw on it.
                if (listed.count(id) || n <= 0) continue;
                const base::Value entry = copyOf(entries_.at(id));
                entry.set("quantity", n);
                items.push(entry);
            }
            m.data.set("items", items);
        }
    }
}

double Counters::count(std::int64_t itemid) const
{
    // Uses find() so that asking about an unknown item gives 0 without adding it to the map.
    const auto it = counts_.find(itemid);
    return it == counts_.end() ? 0 : it->second;
}

} // namespace tools::standin
