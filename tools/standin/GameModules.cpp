/*
 * Builds the answers to (module, action) requests from scripts or fixture files, changed by what
 * earlier requests left behind. answerHttp and answerSocket lock mutex_ and call answerMessages,
 * which takes the script of the pair or else reads its file through readFixture, and then adds the
 * queued pushes. readFixture applies the rules of each element in a fixed order: take, pick and
 * remember record state, which overlay and recall bring into later answers. The private methods
 * take no lock themselves, so whoever calls them must hold mutex_.
 */
#include "tools/standin/GameModules.h"

#include "base/Error.h"
#include "base/Json.h"
#include "tools/standin/Fixtures.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <functional>
#include <limits>

namespace tools::standin {

namespace {

// A fixture value read as an int: refuses anything but an integral number.
int readId(const base::Value& v, const std::string& where)
{
    if (!v.isInt()) throw base::Error(where + ": mod and act must be integers");
    return v.toInt();
}

} // namespace

GameModules::GameModules(const Fixtures& fixtures) : fixtures_(fixtures) {}

// Replaces an earlier script of the same pair. A script is not used up by answering, and an empty
// reply still counts as one: the fixture file is then not read.
void GameModules::script(int module, int action, std::vector<Message> reply)
{
    std::lock_guard lock(mutex_);
    scripts_[{module, action}] = std::move(reply);
}

// Drops the queued pushes too, but keeps what requests have left, such as the remembered fields
// and the raised, taken and joined entries.
void GameModules::clearScripts()
{
    std::lock_guard lock(mutex_);
    scripts_.clear();
    pushes_.clear();
}

// Only queues the message: it goes out behind the next answer that answerMessages completes,
// whatever module and action that answer is for.
void GameModules::push(Message message)
{
    std::lock_guard lock(mutex_);
    pushes_.push_back(std::move(message));
}

void GameModules::pushFixture(const std::string& relative, std::string_view host, int port)
{
    // readFixture returns no messages for a file that is not there, so without this check a
    // mistyped name would queue nothing and go unnoticed.
    if (!fixtures_.resolve(relative)) throw base::Error(relative + ": no such fixture");
    std::lock_guard lock(mutex_); // the fixture may read what has been answered
    std::vector<Message> messages = readFixture(relative, host, port);
    pushes_.insert(pushes_.end(), messages.begin(), messages.end());
}

namespace {

// Whether the request object holds each field of `is` with its value (compared as JSON).
bool requestIs(const base::Value& is, const base::Value& request, const std::string& relative)
{
    if (!is.isObject()) throw base::Error(relative + ": requestIs names the request's fields and values");
    // Values are compared as JSON text, so 1 does not match "1". The flag stands in for an early
    // exit, which the callback cannot make; an empty `is` matches any request that is an object.
    bool matches = request.isObject();
    is.forEachField([&](const std::string& key, const base::Value& value) {
        if (matches && (!request.has(key) || base::Json::stringify(request[key]) != base::Json::stringify(value)))
            matches = false;
    });
    return matches;
}

// The elements a step of a path reaches in `data`: "*" every element of an array, a number an
// element of an array, anything else a field of an object; `path` names the whole path in errors.
std::vector<std::size_t> elementsOf(const base::Value& data, const std::string& step, const std::string& path,
                                    const std::string& relative)
{
    // The result holds array positions only. For an object it is empty, and the callers then use
    // the step itself as the field name, which is why they test isObject after going through the
    // positions.
    if (step == "*") {
        if (!data.isArray()) throw base::Error(relative + ": " + path + " names every element of no array");
        std::vector<std::size_t> all(data.length());
        for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
        return all;
    }
    if (data.isArray() && !step.empty() && step.find_first_not_of("0123456789") == std::string::npos) {
        // The length is tested first, so std::stoul sees at most nine digits, which fit even a
        // 32-bit unsigned long. In an array of three, step "2" gives position 2 and step "3"
        // throws.
        if (step.size() >= 10 || std::stoul(step) >= data.length())
            throw base::Error(relative + ": " + path + " is past the array's end");
        return {std::size_t(std::stoul(step))};
    }
    if (!data.isObject()) throw base::Error(relative + ": " + path + " names no field");
    return {};
}

// Calls `visit` with each value that a path reaches in `data`, a "*" step reaching every element
// of an array ("rounds.*.team1.members": the first team of every round); every step but the last
// must be there.
void forEachAt(const base::Value& data, const std::string& path, const std::function<void(const base::Value&)>& visit,
               const std::string& relative, std::size_t from = 0)
{
    // `from` is where the current step starts in the whole path: for "rounds.*.team1" it is 0,
    // then 7, then 9. The path is passed on uncut so that an error can name all of it.
    const std::size_t dot = path.find('.', from);
    const std::string step = path.substr(from, dot == std::string::npos ? std::string::npos : dot - from);
    std::vector<base::Value> reached;
    const std::vector<std::size_t> elements = elementsOf(data, step, path, relative);
    for (const std::size_t i : elements) reached.push_back(data.get(i));
    if (data.isObject()) reached.push_back(data.get(step));
    for (const base::Value& value : reached) {
        if (dot == std::string::npos) {
            visit(value);
        } else {
            forEachAt(value, path, visit, relative, dot + 1);
        }
    }
}

// Sets the field a path names in `data`: "role.role_id" a field of the object under "role",
// "formStates.3" an element of the array under "formStates", "rounds.*.team2.name" the field of
// every element of the array under "rounds"; every step but the last must be there.
void setPath(const base::Value& data, const std::string& path, const base::Value& value, const std::string& relative)
{
    // Splits off the last step and sets it in each parent that the rest reaches:
    // "rounds.*.team2.name" visits "rounds.*.team2" and sets "name" there. Writing through a const
    // Value works because a Value refers to its object or array, so the change shows in the
    // caller's data.
    const std::size_t dot = path.rfind('.');
    const std::string last = dot == std::string::npos ? path : path.substr(dot + 1);
    const auto set = [&](const base::Value& parent) {
        const std::vector<std::size_t> elements = elementsOf(parent, last, path, relative);
        for (const std::size_t i : elements) parent.set(i, value);
        if (parent.isObject()) parent.set(last, value);
    };
    if (dot == std::string::npos) {
        set(data);
    } else {
        forEachAt(data, path.substr(0, dot), set, relative);
    }
}

base::Value copyOf(const base::Value& v)
{
    // Going through JSON text gives a tree of its own. A plain copy of a Value would share its
    // fields, and a later set on one would change the other. Where there is no JSON text, the copy
    // is null.
    return base::Json::parse(base::Json::stringify(v).value_or("null"));
}

// The list names of a "dataPick": one name, or a list of them.
std::vector<std::string> listsOf(const base::Value& lists)
{
    // Names that are not strings are skipped; if none is left, pick refuses the rule.
    std::vector<std::string> out;
    if (lists.isString()) out.push_back(lists.toString());
    lists.forEachElement([&](const base::Value& name) {
        if (name.isString()) out.push_back(name.toString());
    });
    return out;
}

// An element's "after": the (module, action) named "MODULE-ACTION".
std::pair<int, int> afterOf(const base::Value& after, const std::string& relative)
{
    const std::string text = after.isString() ? after.toString() : std::string();
    // For "3-12" the dash is at 1: the module uses 1 character, the action the remaining 2, so
    // both are read whole. In "3-12x" the action uses 2 of 3 characters and falls through to the
    // throw, as do a missing number and one out of range, which std::stoi reports by an exception.
    const auto dash = text.find('-');
    try {
        std::size_t used = 0;
        if (dash != std::string::npos && dash > 0 && dash + 1 < text.size()) {
            const int module = std::stoi(text.substr(0, dash), &used);
            if (used == dash) {
                const int action = std::stoi(text.substr(dash + 1), &used);
                if (used == text.size() - dash - 1) return {module, action};
            }
        }
    } catch (const std::exception&) {
    }
    throw base::Error(relative + ": after names a request as \"MODULE-ACTION\"");
}

} // namespace

// Fills `data` from the list entry whose `by` field equals the request's. Without "fields" or
// "into" the whole entry replaces the data; with them only the named fields are taken over. The
// rule is checked before the request, so a malformed rule fails on every request that gets here.
// If the request lacks the field or no entry matches, the data stays as it was.
void GameModules::pick(base::Value& data, const base::Value& rule, const base::Value& request,
                       const std::string& relative, std::string_view host, int port, const base::Value& raise) const
{
    const std::vector<std::string> lists = rule.isObject() ? listsOf(rule["list"]) : std::vector<std::string>{};
    if (!rule.isObject() || !rule["file"].isString() || lists.empty() || !rule["by"].isString())
        throw base::Error(relative + ": dataPick names a \"file\", its \"list\" and the field it is picked \"by\"");
    if (rule.has("into") && !rule["into"].isObject())
        throw base::Error(relative + ": dataPick's \"into\" names the data's fields and the entry's it takes");
    if (!raise.isUndefined() && (!raise.isObject() || rule.has("fields") || rule.has("into")))
        throw base::Error(relative + ": raise adds to the numbers of a whole entry picked");
    const std::string by = rule["by"].toString();
    if (!request.isObject() || !request.has(by)) return;
    const std::string file = rule["file"].toString();
    // The lists come with earlier raises applied, so raises add up: a number 10 raised by 5 is
    // answered as 15, and by the next such request as 20.
    const base::Value from = listsData(file, relative, host, port);
    const std::string wanted = base::Json::stringify(request[by]).value_or("");
    // Lists are searched in the order the rule names them, and the first matching entry ends the
    // search.
    for (const std::string& list : lists) {
        for (const auto& entry : from[list].elements()) {
            if (!entry.isObject() || base::Json::stringify(entry[by]).value_or("") != wanted) continue;
            if (!rule.has("fields") && !rule.has("into")) data = copyOf(entry);
            if (rule.has("fields") && data.isObject()) {
                rule["fields"].forEachElement([&](const base::Value& field) {
                    if (entry.has(field.toString())) data.set(field.toString(), entry[field.toString()]);
                });
            }
            rule["into"].forEachField([&](const std::string& path, const base::Value& field) {
                if (entry.has(field.toString())) setPath(data, path, entry[field.toString()], relative);
            });
            if (raise.isObject()) {
                // The entry raised as the request asked, and kept so: the next pick of it, and the
                // file's list wherever it is answered, show it raised.
                raise.forEachField([&](const std::string& field, const base::Value& by) {
                    if (!data[field].isNumber() || !by.isNumber())
                        throw base::Error(relative + ": raise adds a number to the entry's number " + field);
                    data.set(field, data[field].toNumber() + by.toNumber());
                });
                // `by` is again the name of the rule's field here, not the amount of the callback
                // above. The record gets its own copy because rules that run later, such as
                // dataSet, still change `data` for this one answer.
                raised_[file][list][wanted] = {by, copyOf(data)};
            }
            return;
        }
    }
}

// Copies list entries over the members of the arrays that "into" reaches, by position: the first
// entry of the line goes over the first member, and so on.
void GameModules::lineUp(base::Value& data, const base::Value& rule, const std::string& relative, std::string_view host,
                         int port) const
{
    if (!rule.isObject() || !rule["file"].isString() || !rule["list"].isString() || !rule["by"].isString() ||
        !rule["into"].isString() || (rule.has("order") && !rule["order"].isString()))
        throw base::Error(relative + ": lineUp names a \"file\", its \"list\", the field \"by\" that the ids "
                                     "remembered under \"order\" name and the path it goes \"into\"");
    const std::string file = rule["file"].toString();
    const std::string by = rule["by"].toString();
    const auto loaded = fixtures_.load(file, host, port);
    if (!loaded) throw base::Error(relative + ": no fixture " + file);
    base::Value from = base::Json::parse(loaded->body);
    // The file may be an answer, an array of messages, instead of a plain object; the lists are
    // then in the data of its first message.
    if (from.isArray()) from = from[std::size_t(0)]["data"];
    const base::Value entries = from[rule["list"].toString()];
    // The line-up in its order: as a request left it, or as the list holds it.
    std::vector<base::Value> line;
    const auto kept = rule.has("order") ? remembered_.find(rule["order"].toString()) : remembered_.end();
    // Remembered ids set the order: with ids [7,3] and entries 3, 5, 7 the line is 7, 3. An id
    // without an entry is left out and the ones behind it move up. If nothing is remembered under
    // the key, the line is the whole list.
    if (kept != remembered_.end() && kept->second.isArray()) {
        kept->second.forEachElement([&](const base::Value& id) {
            const std::string wanted = base::Json::stringify(id).value_or("");
            for (const auto& entry : entries.elements()) {
                if (entry.isObject() && base::Json::stringify(entry[by]).value_or("") == wanted) {
                    line.push_back(entry);
                    break;
                }
            }
        });
    } else {
        entries.forEachElement([&](const base::Value& entry) {
            if (entry.isObject()) line.push_back(entry);
        });
    }
    forEachAt(
        data, rule["into"].toString(),
        [&](const base::Value& members) {
            if (!members.isArray()) throw base::Error(relative + ": lineUp goes into no array");
            // Stops at the shorter of the two: with three members and a line of two, the third
            // member keeps its own fields, and entries beyond the members are not used.
            for (std::size_t i = 0; i < members.length() && i < line.size(); ++i) {
                const base::Value member = members.get(i);
                if (!member.isObject()) continue;
                line[i].forEachField([&](const std::string& key, const base::Value& v) {
                    // The member's own `by` field is left alone, so only the other fields show
                    // which entry stands there.
                    if (key != by) member.set(key, v);
                });
            }
        },
        relative);
}

// Reads the file anew on each call and puts the recorded changes on top, so the fixture on disk is
// never written. The records are found by the file name, so each rule must spell it the same way.
base::Value GameModules::listsData(const std::string& file, const std::string& relative, std::string_view host,
                                   int port) const
{
    const auto loaded = fixtures_.load(file, host, port);
    if (!loaded) throw base::Error(relative + ": no fixture " + file);
    base::Value data = base::Json::parse(loaded->body);
    if (data.isArray()) data = data[std::size_t(0)]["data"];
    overlay(data, file);
    return data;
}

namespace {

// The JSON of an entry's fields `by`, in order: how a "take" knows the entry asked.
std::string keyOf(const base::Value& entry, const std::vector<std::string>& by)
{
    // For the fields "type" and "id" an entry with type 2 and id 7 gives the text [2,7]. The order
    // of `by` is part of the key, so keys compare only when made with the same fields in the same
    // order.
    auto fields = base::Value::array();
    for (const std::string& field : by) fields.push(entry[field]);
    return base::Json::stringify(fields).value_or("");
}

} // namespace

// Moves the entry that the request names out of a list and, with "to", into another. Only records
// are changed, which overlay applies when a file is read. A request that lacks one of the `by`
// fields takes nothing, and neither does one whose entry has already left the list, since the
// search runs over the list as it stands now.
void GameModules::take(const base::Value& rule, const base::Value& request, const std::string& relative,
                       std::string_view host, int port) const
{
    if (!rule.isObject() || !rule["file"].isString() || !rule["list"].isString() || !rule["by"].isArray())
        throw base::Error(relative + ": take names a \"file\", its \"list\" and the fields the entry is taken \"by\"");
    const base::Value to = rule["to"];
    if (!to.isUndefined() && (!to.isObject() || !to["file"].isString() || !to["list"].isString()))
        throw base::Error(relative + ": take's \"to\" names the \"file\" and the \"list\" the entry joins");
    std::vector<std::string> by;
    rule["by"].forEachElement([&](const base::Value& field) { by.push_back(field.toString()); });
    if (!request.isObject()) return;
    for (const std::string& field : by)
        if (!request.has(field)) return;
    const std::string wanted = keyOf(request, by);
    const std::string file = rule["file"].toString();
    const std::string list = rule["list"].toString();
    for (const auto& entry : listsData(file, relative, host, port)[list].elements()) {
        if (!entry.isObject() || keyOf(entry, by) != wanted) continue;
        // An entry that had joined this list leaves it there; one of the file's own is kept out.
        auto& joined = joined_[file][list];
        const auto was =
            std::find_if(joined.begin(), joined.end(), [&](const base::Value& j) { return keyOf(j, by) == wanted; });
        // An entry that joined by an earlier take exists only in joined_, so erasing it there is
        // enough. An entry from the file would come back with the next read, so its key is
        // recorded in gone_ instead.
        if (was != joined.end()) {
            joined.erase(was);
        } else {
            gone_[file][list].push_back({by, wanted});
        }
        if (to.isObject()) joined_[to["file"].toString()][to["list"].toString()].push_back(copyOf(entry));
        return;
    }
}

void GameModules::overlay(base::Value& data, const std::string& file) const
{
    if (!data.isObject()) return;
    // Removals come before additions. An entry taken from its own list and later moved back is in
    // both gone_ and joined_; in the other order its old removal would take it out again.
    if (const auto gone = gone_.find(file); gone != gone_.end()) {
        for (const auto& [list, entries] : gone->second) {
            const base::Value elements = data[list];
            // Runs from the back so that a removal does not shift the positions still to be
            // visited: a length of 3 visits 2, 1, 0, and a length of 0 visits none.
            for (std::size_t i = elements.length(); i-- > 0;) {
                const base::Value entry = elements[i];
                if (std::any_of(entries.begin(), entries.end(),
                                [&](const Gone& g) { return entry.isObject() && keyOf(entry, g.by) == g.key; }))
                    elements.removeAt(i);
            }
        }
    }
    if (const auto joined = joined_.find(file); joined != joined_.end()) {
        for (const auto& [list, entries] : joined->second) {
            const base::Value elements = data[list];
            if (!elements.isArray()) continue;
            // Adds a copy, so that rules changing this answer do not reach the record kept for the
            // next one.
            for (const base::Value& entry : entries) elements.push(copyOf(entry));
        }
    }
    // Raised entries come last, so they also replace one that has just joined the list. The whole
    // recorded entry is put in place, not only the numbers raised.
    const auto kept = raised_.find(file);
    if (kept == raised_.end()) return;
    for (const auto& [list, entries] : kept->second) {
        const base::Value elements = data[list];
        for (std::size_t i = 0; i < elements.length(); ++i) {
            const base::Value entry = elements[i];
            for (const auto& [wanted, raised] : entries) {
                if (entry.isObject() && base::Json::stringify(entry[raised.by]).value_or("") == wanted)
                    elements.set(i, copyOf(raised.entry));
            }
        }
    }
}

// Turns a fixture file into messages, running the rules of each element that answers this request.
// A file that is not there gives no messages; one that is there but malformed throws.
std::vector<Message> GameModules::readFixture(const std::string& relative, std::string_view host, int port,
                                              const base::Value& request) const
{
    auto file = fixtures_.load(relative, host, port);
    if (!file) return {};
    base::Value list = base::Json::parse(file->body);
    if (!list.isArray()) throw base::Error(relative + ": not an array of messages");
    // Whether an element answers this request in particular (its request, or the world as the
    // requests before have left it): then the "otherwise" elements stay out.
    const auto after = [&](const base::Value& element) {
        return answered_.count(afterOf(element["after"], relative)) > 0;
    };
    // Needs a pass of its own before any message is built, because an "otherwise" element may
    // stand before the element that answers the request. "after" looks at completed answers only:
    // the request being answered now is added to answered_ once its messages are read.
    bool answered = false;
    for (const auto& element : list.elements()) {
        if (!element.isObject()) continue;
        if (element.has("requestIs") && requestIs(element["requestIs"], request, relative)) answered = true;
        if (element.has("after") && after(element)) answered = true;
    }
    std::vector<Message> out;
    std::size_t index = 0;
    for (const auto& element : list.elements()) {
        if (!element.isObject()) throw base::Error(relative + ": a message is not an object");
        // Counted before an element can be skipped, so 0 means the first element of the file and
        // not the first message sent.
        const std::size_t at = index++;
        Message m{readId(element["mod"], relative), readId(element["act"], relative), element["data"]};
        if (element.has("dataFile")) {
            auto name = element["dataFile"].toString();
            auto data = fixtures_.load(name, host, port);
            if (!data) throw base::Error(relative + ": no fixture " + name);
            m.data = base::Json::parse(data->body);
            overlay(m.data, name);
        } else if (at == 0) {
            // A list this answer holds in its first message, raised where requests raised it.
            overlay(m.data, relative);
        }
        if (element.has("turns")) {
            // One after the other, from the first on each server: the same in every run.
            const base::Value turns = element["turns"];
            if (!turns.isArray() || turns.length() == 0) throw base::Error(relative + ": turns is a list of data");
            // The turn is the number of answers completed so far for the pair this message
            // carries. With three turns, the counts 0, 1, 2, 3 give the first, second, third and
            // again the first. The turn replaces data that came from a "dataFile".
            const auto at = answerCounts_.find({m.mod, m.act});
            const std::size_t turn = at == answerCounts_.end() ? 0 : at->second;
            m.data = turns[turn % turns.length()];
        }
        if (element.has("raise") && !element.has("dataPick"))
            throw base::Error(relative + ": raise adds to the numbers of the entry a dataPick picks");
        // The elements that do not answer this request take nothing from it (a pick raises the
        // entry it picks only where it answers).
        if (element.has("requestIs") && !requestIs(element["requestIs"], request, relative)) continue;
        if (element.has("after") && !after(element)) continue;
        if (element["otherwise"].toBool() && answered) continue;
        // The order of the steps from here on decides what wins. take runs first, so a pick in the
        // same element sees the lists after the move. pick may replace the whole data, so the
        // rules that set single fields must follow it or their fields would be lost.
        if (element.has("take")) take(element["take"], request, relative, host, port);
        if (element.has("dataPick")) pick(m.data, element["dataPick"], request, relative, host, port, element["raise"]);
        if (element.has("dataSet")) {
            const base::Value set = element["dataSet"];
            if (!set.isObject() || !m.data.isObject())
                throw base::Error(relative + ": dataSet sets the fields of an object over an object");
            // A key with a dot names a path into the data ("rounds.*.team2.members.1.name").
            set.forEachField([&](const std::string& key, const base::Value& v) {
                if (key.find('.') == std::string::npos) {
                    m.data.set(key, v);
                } else {
                    setPath(m.data, key, v, relative);
                }
            });
        }
        if (element.has("lineUp")) lineUp(m.data, element["lineUp"], relative, host, port);
        if (element.has("remember")) {
            // The request's fields kept for later answers ("recall"): a name typed, a choice made.
            if (!element["remember"].isObject()) throw base::Error(relative + ": remember names keys and fields");
            // Comes before "recall", so an answer can already show what its own request sent. A
            // field the request lacks leaves the earlier value under the key.
            element["remember"].forEachField([&](const std::string& key, const base::Value& field) {
                if (request.isObject() && request.has(field.toString())) remembered_[key] = request[field.toString()];
            });
        }
        if (element.has("recall")) {
            if (!element["recall"].isObject() || !m.data.isObject())
                throw base::Error(relative + ": recall sets the data's fields from what requests left");
            element["recall"].forEachField([&](const std::string& path, const base::Value& key) {
                const auto kept = remembered_.find(key.toString());
                // A key that no request has filled leaves the fixture's own value in the data.
                if (kept != remembered_.end()) setPath(m.data, path, kept->second, relative);
            });
        }
        if (element.has("requestSet")) {
            // An echo of the request: the data's fields from the request's; without them, no message.
            const base::Value set = element["requestSet"];
            if (!set.isObject() || !m.data.isObject())
                throw base::Error(relative + ": requestSet sets the fields of an object from the request's");
            // The callback cannot end the loop, so the flag makes the remaining calls do nothing
            // after the first field the request lacks. Fields set before that do not matter, since
            // the message is then dropped.
            bool echoed = request.isObject();
            set.forEachField([&](const std::string& key, const base::Value& from) {
                if (!echoed || !request.has(from.toString())) {
                    echoed = false;
                    return;
                }
                setPath(m.data, key, request[from.toString()], relative);
            });
            if (!echoed) continue;
        }
        out.push_back(std::move(m));
    }
    return out;
}

std::vector<Message> GameModules::answerMessages(int module, int action, std::string_view host, int port,
                                                 const base::Value& request)
{
    std::vector<Message> out;
    // A script takes the place of both the fixture and the counters; queued pushes are added to it
    // all the same.
    if (auto it = scripts_.find({module, action}); it != scripts_.end()) {
        out = it->second;
    } else {
        out =
            readFixture("game/" + std::to_string(module) + "-" + std::to_string(action) + ".json", host, port, request);
        if (Counters* kept = counters()) {
            kept->apply(module, action, request, out);
            kept->show(out);
        }
    }
    // Read before anything changes: a list that cannot be read fails this answer alone.
    const bool entering = module == 3 && action == 3 && !enteredOnce_;
    // The fixtures are read while answered_ does not yet hold this first 3-3 request. If one of
    // them throws, the queued pushes and enteredOnce_ are untouched, and the next 3-3 request
    // tries again.
    std::vector<Message> afterEnter = entering ? afterEnterPushes(host, port) : std::vector<Message>{};
    // The messages queued earlier leave with this answer, and the ones read for entering take
    // their place in the queue. So the first 3-3 answer does not carry them itself; the next
    // completed answer does.
    out.insert(out.end(), pushes_.begin(), pushes_.end());
    pushes_ = std::move(afterEnter);
    enteredOnce_ = enteredOnce_ || entering;
    answered_.insert({module, action});
    ++answerCounts_[{module, action}];
    return out;
}

// Collects the messages of the fixtures named in the list, in its order; no list file means
// nothing to queue. A name that resolves to no file throws here, because readFixture would pass
// over it silently.
std::vector<Message> GameModules::afterEnterPushes(std::string_view host, int port) const
{
    constexpr const char* kList = "push/after-enter.json";
    std::vector<Message> queued;
    const auto file = fixtures_.load(kList, host, port);
    if (!file) return queued;
    const base::Value list = base::Json::parse(file->body);
    if (!list.isArray()) throw base::Error(std::string(kList) + ": a list of fixture answers");
    for (const auto& name : list.elements()) {
        if (!name.isString() || !fixtures_.resolve(name.toString()))
            throw base::Error(std::string(kList) + ": no fixture " + base::Json::stringify(name).value_or("?"));
        const std::vector<Message> messages = readFixture(name.toString(), host, port);
        queued.insert(queued.end(), messages.begin(), messages.end());
    }
    return queued;
}

Counters* GameModules::counters()
{
    // Rules that cannot be read fail every answer until they can.
    if (!countersRead_) {
        constexpr const char* kRules = "game/counters.json";
        // Without the rules file counters_ stays null, which the callers test for. The file is
        // then not looked for again, since countersRead_ is set either way.
        if (fixtures_.resolve(kRules)) counters_ = std::make_unique<Counters>(fixtures_, kRules);
        countersRead_ = true;
    }
    return counters_.get();
}

GameModules::Answer GameModules::answerHttp(int module, int action, std::string_view host, int port,
                                            const base::Value& request)
{
    // One answer at a time: the scripted Values are shared with the test that made them.
    std::lock_guard lock(mutex_);
    Answer answer;
    try {
        auto list = base::Value::array();
        // A message without data is sent with "data" as null, so each object in the reply has its
        // three fields. A base::Error on the way ends up in answer.error instead of leaving this
        // method.
        for (const auto& m : answerMessages(module, action, host, port, request))
            list.push(base::Value::object(
                {{"mod", m.mod}, {"act", m.act}, {"data", m.data.isUndefined() ? base::Value(nullptr) : m.data}}));
        answer.body = base::Json::stringify(list).value_or("[]");
    } catch (const base::Error& e) {
        answer.error = e.toString();
    }
    return answer;
}

// Gives the messages themselves rather than JSON text, with the same null for absent data as
// answerHttp. On an error the list is empty and the error text is set, so a caller gets no partial
// answer.
GameModules::Messages GameModules::answerSocket(int module, int action, std::string_view host, int port,
                                                const base::Value& request)
{
    std::lock_guard lock(mutex_);
    Messages answer;
    try {
        answer.messages = answerMessages(module, action, host, port, request);
        for (auto& m : answer.messages)
            if (m.data.isUndefined()) m.data = base::Value(nullptr);
    } catch (const base::Error& e) {
        answer.messages.clear();
        answer.error = e.toString();
    }
    return answer;
}

std::string GameModules::placeOrder(const std::string& price)
{
    std::lock_guard lock(mutex_);
    // The count goes up before it is used, so the first serial is "standin-order-1"; mutex_ keeps
    // two orders from getting the same one.
    const std::string serial = "standin-order-" + std::to_string(++ordersPlaced_);
    double yuan = std::numeric_limits<double>::quiet_NaN();
    const auto [end, ec] = std::from_chars(price.data(), price.data() + price.size(), yuan);
    // The whole text must be a number: "12.50" gives 12.5, while "12.5x", an empty text and a
    // number out of range give NaN. The counters are told of the order in either case.
    if (ec != std::errc() || end != price.data() + price.size()) yuan = std::numeric_limits<double>::quiet_NaN();
    try {
        if (Counters* kept = counters()) kept->placeOrder(serial, yuan);
    } catch (const base::Error&) {
        // Rules that cannot be read fail the game's answers, which say so; the order still stands.
    }
    return serial;
}

// The caller must look at `error` to tell the outcomes apart: it is empty after a successful parse
// and otherwise holds the message, with a default Value returned. Clearing it first keeps an old
// message from being taken for a new failure.
base::Value GameModules::readRequestData(std::string_view text, std::string& error)
{
    error.clear();
    try {
        return base::Json::parse(text);
    } catch (const base::Error& e) {
        error = e.message();
        return {};
    }
}

} // namespace tools::standin
