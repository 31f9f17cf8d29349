/*
 * Exercises PropertyTable, which maps a property name to typed reads and writes on an object,
 * through a small class hierarchy made for the purpose. Each test looks an entry up by name, then
 * reads or writes through it and compares the result with what the object's own getters report.
 * The classes share one table per class, held in a function-local static, and a subclass's table
 * is built on top of its base's. The tests cover inheritance and replacement of entries,
 * declaration order, conversions by kind, and the errors for refused access.
 */
#include "base/PropertyTable.h"

#include "base/Callback.h"
#include "base/Error.h"
#include "base/Numbers.h"
#include "base/Object.h"
#include "base/Value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using base::PropertyTable;
using base::Value;

namespace {

// A class with one property of every supported kind.
class Gauge : public base::Object {
public:
    using Action = base::Callback<void(int)>;

    double level() const { return level_; }
    // Virtual, so an entry registered with &Gauge::setLevel still calls the override of the object
    // it is given.
    virtual void setLevel(double v) { level_ = v; }
    std::int32_t count() const { return count_; }
    void setCount(std::int32_t v) { count_ = v; }
    std::uint32_t mask() const { return mask_; }
    void setMask(std::uint32_t v) { mask_ = v; }
    bool on() const { return on_; }
    void setOn(bool v) { on_ = v; }
    const std::string& label() const { return label_; }
    void setLabel(std::string_view v) { label_.assign(v); }
    const std::optional<std::string>& note() const { return note_; }
    void setNote(std::optional<std::string> v) { note_ = std::move(v); }
    const std::shared_ptr<Gauge>& link() const { return link_; }
    void setLink(std::shared_ptr<Gauge> v) { link_ = std::move(v); }
    const Action& action() const { return action_; }
    void setAction(Action v) { action_ = std::move(v); }
    const std::vector<Value>& args() const { return args_; }
    void setArgs(std::vector<Value> v) { args_ = std::move(v); }
    // Computed from two other properties and has no setter, so its entry is registered as
    // read-only.
    double total() const { return level_ + count_; }
    void setTarget(double v) { target_ = v; }

    // Public because "target" has no getter: the test looks here to see that a write arrived.
    double target_ = 0;

    static const PropertyTable& properties()
    {
        using P = PropertyTable;
        // Built on the first call and shared by all Gauge objects. A nullptr in place of the
        // setter makes an entry read-only ("total"), in place of the getter write-only ("target").
        // The order of this list matters: declared() is expected to give it back unchanged.
        static const P table({
            P::property<&Gauge::level, &Gauge::setLevel>("level"),
            P::property<&Gauge::count, &Gauge::setCount>("count"),
            P::property<&Gauge::mask, &Gauge::setMask>("mask"),
            P::property<&Gauge::on, &Gauge::setOn>("on"),
            P::property<&Gauge::label, &Gauge::setLabel>("label"),
            P::property<&Gauge::note, &Gauge::setNote>("note"),
            P::property<&Gauge::link, &Gauge::setLink>("link"),
            P::property<&Gauge::action, &Gauge::setAction>("action"),
            P::property<&Gauge::args, &Gauge::setArgs>("args"),
            P::property<&Gauge::total, nullptr>("total"),
            P::property<nullptr, &Gauge::setTarget>("target"),
        });
        return table;
    }
    // Gives the table through a base::Object reference. A subclass that adds entries must override
    // this as well as properties(), otherwise its objects keep reporting this table, as PlainGauge
    // does on purpose.
    const PropertyTable* propertyTable() const override { return &properties(); }

private:
    double level_ = 0;
    std::int32_t count_ = 0;
    std::uint32_t mask_ = 0;
    bool on_ = false;
    std::string label_;
    std::optional<std::string> note_;
    std::shared_ptr<Gauge> link_;
    Action action_;
    std::vector<Value> args_;
};

// Inherits the table, adds a property and gives "label" a meaning of its own; overrides the
// virtual setter behind an inherited entry.
class BigGauge : public Gauge {
public:
    // The factor makes it visible which setter ran: writing 2 leaves 20 here and 2 in a plain
    // Gauge.
    void setLevel(double v) override { Gauge::setLevel(v * 10); }
    double extra() const { return extra_; }
    void setExtra(double v) { extra_ = v; }
    // Registered under the name "label", where the base has a string. The replacement thus changes
    // the type of the property and, having no setter, makes it read-only.
    std::int32_t labelCode() const { return 7; }

    static const PropertyTable& properties()
    {
        using P = PropertyTable;
        // The call to Gauge::properties() finishes the base table before this one is constructed.
        // Statics are destroyed in reverse order, so the base table also outlives this one.
        static const P table(&Gauge::properties(), {
            P::property<&BigGauge::extra, &BigGauge::setExtra>("extra"),
            P::property<&BigGauge::labelCode, nullptr>("label"),
        });
        return table;
    }
    const PropertyTable* propertyTable() const override { return &properties(); }

private:
    double extra_ = 0;
};

// Registers nothing: it has the base class's table.
class PlainGauge : public Gauge {};

// Runs f and returns the message of the E it throws. An exception of another type passes through
// and fails the test; if nothing is thrown, the returned text matches none of the expected
// messages.
template <class E>
std::string messageOf(const std::function<void()>& f)
{
    try {
        f();
    } catch (const E& e) {
        return e.message();
    }
    return "(no error)";
}

} // namespace

TEST(PropertyTable, SubclassesInheritExtendAndReplaceEntries)
{
    BigGauge big;
    PlainGauge plain;
    base::Object bare;

    EXPECT_NE(PropertyTable::find(big, "level"), nullptr);
    EXPECT_NE(PropertyTable::find(big, "extra"), nullptr);
    EXPECT_EQ(PropertyTable::find(plain, "extra"), nullptr);
    EXPECT_NE(PropertyTable::find(plain, "level"), nullptr);
    EXPECT_EQ(PropertyTable::find(bare, "level"), nullptr);
    EXPECT_EQ(PropertyTable::find(big, "nothing"), nullptr);
    EXPECT_EQ(PropertyTable::find(big, ""), nullptr);

    // The replaced entry reads the subclass's getter; the base class keeps its own.
    EXPECT_EQ(PropertyTable::find(big, "label")->read(big), Value(7));
    EXPECT_FALSE(PropertyTable::find(big, "label")->writable());
    EXPECT_TRUE(Gauge::properties().find("label")->writable());
    // "extra" adds an entry while "label" replaces one, so 11 entries become 12, not 13.
    EXPECT_EQ(BigGauge::properties().entries().size(), Gauge::properties().entries().size() + 1);
    // Strictly ascending names prove two things: the entries are sorted, and the replaced "label"
    // does not appear twice.
    for (std::size_t i = 1; i < BigGauge::properties().entries().size(); ++i) {
        EXPECT_LT(BigGauge::properties().entries()[i - 1].name, BigGauge::properties().entries()[i].name);
    }

    // An inherited entry writes through the object's own override.
    PropertyTable::find(big, "level")->writeNumber(big, 2);
    EXPECT_EQ(big.level(), 20);
}

TEST(PropertyTable, KeepsTheDeclarationOrderBesideTheSortedEntries)
{
    std::vector<std::string> names;
    for (const auto* e : BigGauge::properties().declared()) names.push_back(e->name);
    // Inherited first, in their order; the replaced "label" keeps its place and reads the new getter.
    EXPECT_EQ(names, (std::vector<std::string>{"level", "count", "mask", "on", "label", "note", "link", "action",
                                               "args", "total", "target", "extra"}));
    BigGauge big;
    // Index 4 is "label", after level, count, mask and on.
    EXPECT_EQ(BigGauge::properties().declared()[4]->read(big), Value(7));
}

TEST(PropertyTable, FillOfAPlainPropertyWrites)
{
    Gauge g;
    // The value is converted as in an ordinary write: 4.9 is cut to 4 for the integer property.
    EXPECT_TRUE(PropertyTable::find(g, "count")->fill(g, Value(4.9)));
    EXPECT_EQ(g.count(), 4);
}

TEST(PropertyTable, NumbersConvertAsTheRuntimeConverts)
{
    struct Case {
        const char* property;
        double written;
        Value read;
    };
    // The last column is what read() gives back, in the property's own kind: a number written to
    // "label" comes back as the string "1.5", and one written to "on" as a bool.
    const Case cases[] = {
        {"count", 3.9, Value(3)},
        {"count", -3.9, Value(-3)},
        {"count", 4294967301.0, Value(5)}, // wraps modulo 2^32
        {"count", base::NaN, Value(0)},
        {"count", base::Infinity, Value(0)},
        {"mask", -1, Value(4294967295.0)},
        {"level", -0.5, Value(-0.5)},
        {"on", 2, Value(true)},
        {"on", 0, Value(false)},
        {"on", base::NaN, Value(false)},
        {"label", 1.5, Value("1.5")},
        {"note", 1e21, Value("1e+21")},
    };
    for (const Case& c : cases) {
        // A new object for each case, so that no value from an earlier write can satisfy a later
        // one.
        Gauge g;
        const auto* e = PropertyTable::find(g, c.property);
        ASSERT_NE(e, nullptr) << c.property;
        e->writeNumber(g, c.written);
        EXPECT_EQ(e->read(g), c.read) << c.property << " <- " << c.written;
    }
}

TEST(PropertyTable, ReadAsANumberAPropertyThatIsNoNumberGivesZero)
{
    Gauge g;
    g.setCount(4);
    g.setOn(true);
    g.setLabel("12");
    EXPECT_EQ(PropertyTable::find(g, "count")->readNumber(g), 4);
    // Neither a true bool nor a string of digits is converted: both give 0, not 1 or 12.
    EXPECT_EQ(PropertyTable::find(g, "on")->readNumber(g), 0);
    EXPECT_EQ(PropertyTable::find(g, "label")->readNumber(g), 0);
    // NaN in a numeric property is a value like others and is not turned into 0.
    g.setLevel(base::NaN);
    EXPECT_TRUE(std::isnan(PropertyTable::find(g, "level")->readNumber(g)));
}

TEST(PropertyTable, ValuesConvertByKindAndRefuseTheWrongKind)
{
    auto g = base::make<Gauge>();
    auto other = base::make<Gauge>();
    auto entry = [&](const char* name) { return PropertyTable::find(*g, name); };

    // Null means different things by property type: a plain string takes the text "null", while
    // the optional string is emptied by undefined and then reads back as null.
    entry("label")->write(*g, Value(nullptr));
    EXPECT_EQ(g->label(), "null");
    entry("note")->write(*g, Value("n"));
    EXPECT_EQ(g->note(), std::optional<std::string>("n"));
    entry("note")->write(*g, Value());
    EXPECT_EQ(g->note(), std::nullopt);
    EXPECT_EQ(entry("note")->read(*g), Value(nullptr));

    entry("link")->write(*g, Value(other));
    EXPECT_EQ(g->link(), other);
    EXPECT_EQ(entry("link")->read(*g).asObject<Gauge>(), other);
    entry("link")->write(*g, Value(nullptr));
    EXPECT_EQ(g->link(), nullptr);
    // An object of the wrong class is refused with an error, not stored as an empty link; null is
    // the way to clear it.
    EXPECT_THROW(entry("link")->write(*g, Value(base::make<base::Object>())), base::TypeError);
    EXPECT_THROW(entry("link")->write(*g, Value(5)), base::TypeError);

    int called = 0;
    const Gauge::Action action([&called](int n) { called += n; });
    entry("action")->write(*g, Value(action));
    g->action()(3);
    EXPECT_EQ(called, 3);
    EXPECT_TRUE(entry("action")->read(*g).asCallback<void(int)>() == action); // keeps its identity
    EXPECT_THROW(entry("action")->write(*g, Value("f")), base::TypeError);
    // Being a function is not enough: the signature must match too, and a callback without
    // parameters does not fit void(int).
    EXPECT_THROW(entry("action")->write(*g, Value(base::Callback<void()>([] {}))), base::TypeError);
    EXPECT_EQ(g->action().paramCount(), 1); // the refused writes changed nothing

    entry("args")->write(*g, Value::array({1, "two"}));
    ASSERT_EQ(g->args().size(), 2u);
    EXPECT_EQ(g->args()[1], Value("two"));
    EXPECT_EQ(entry("args")->read(*g).length(), 2u);
    EXPECT_THROW(entry("args")->write(*g, Value::object()), base::TypeError);
    // Null empties the list, whereas an object that is not an array is refused.
    entry("args")->write(*g, Value(nullptr));
    EXPECT_TRUE(g->args().empty());
}

TEST(PropertyTable, ReadOnlyAndWriteOnlyPropertiesRefuseTheOtherDirection)
{
    Gauge g;
    g.setLevel(1);
    g.setCount(2);
    const auto* total = PropertyTable::find(g, "total");
    const auto* target = PropertyTable::find(g, "target");
    // 1 from level plus 2 from count.
    EXPECT_EQ(total->readNumber(g), 3);
    EXPECT_EQ(messageOf<base::Error>([&] { total->writeNumber(g, 1); }), "Illegal write to read-only property total.");
    // The numeric and the generic write are separate calls, and both must refuse with the same
    // message.
    EXPECT_EQ(messageOf<base::Error>([&] { total->write(g, Value(1)); }), "Illegal write to read-only property total.");
    target->write(g, Value(4));
    EXPECT_EQ(g.target_, 4);
    EXPECT_EQ(messageOf<base::Error>([&] { target->readNumber(g); }), "Illegal read of write-only property target.");
    EXPECT_FALSE(target->readable());
    EXPECT_TRUE(target->writable());
}
