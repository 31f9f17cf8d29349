// Takes arbitrary bytes as the body of a game server reply and sends it down the whole reply road:
// decoding and tracing, the broadcast, the dispatch by module and action, and the records filled by
// the handlers (the account module's and a record with nested records and lists of every kind).
// Nothing may escape the dispatch, and every record built must read back as JSON.
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "qz/common/Eventer.h"
#include "qz/net/client/AbstractProcessor.h"
#include "qz/net/client/QzClient.h"
#include "qz/net/client/URLLoaderApi.h"
#include "qz/net/client/handlers/AccountProcessor.h"
#include "qz/net/client/listeners/IAccountListener.h"
#include "qz/net/data/ArrayObj.h"
#include "qz/net/data/ProtoObj.h"
#include "qz/net/data/account/ErrorCode.h"
#include "qz/net/data/account/LoginRes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using qz::net::data::ArrayObj;
using qz::net::data::ProtoObj;

class Leaf : public ProtoObj {
public:
    std::int32_t id = 0;
    std::optional<std::string> name;
    double rate = base::NaN;

    static const base::PropertyTable& fields()
    {
        static const base::PropertyTable table(&ProtoObj::fields(), {
            field<&Leaf::id>("id"),
            field<&Leaf::name>("name"),
            field<&Leaf::rate>("rate"),
        });
        return table;
    }
    const base::PropertyTable* propertyTable() const override { return &fields(); }
};

class Tree : public ProtoObj {
public:
    std::uint32_t mask = 0;
    bool on = false;
    std::string title;
    base::Value extra = base::Value::object();
    std::shared_ptr<Leaf> leaf = base::make<Leaf>();
    std::shared_ptr<Tree> child; // made when the data holds one
    ArrayObj<Leaf> leaves;
    ArrayObj<Tree> trees;
    ArrayObj<std::int32_t> ids;
    ArrayObj<std::string> names;
    ArrayObj<base::Value> raw;

    static const base::PropertyTable& fields()
    {
        static const base::PropertyTable table(&ProtoObj::fields(), {
            field<&Tree::mask>("mask"),
            field<&Tree::on>("on"),
            field<&Tree::title>("title"),
            field<&Tree::extra>("extra"),
            field<&Tree::leaf>("leaf"),
            field<&Tree::child>("child"),
            field<&Tree::leaves>("leaves"),
            field<&Tree::trees>("trees"),
            field<&Tree::ids>("ids"),
            field<&Tree::names>("names"),
            field<&Tree::raw>("raw"),
        });
        return table;
    }
    const base::PropertyTable* propertyTable() const override { return &fields(); }
};

void checkRecord(const ProtoObj& record)
{
    if (!base::Json::stringify(record.toValue())) std::abort();
}

class TreeSink {
public:
    virtual ~TreeSink() = default;
    virtual void onTree(const std::shared_ptr<Tree>& tree) = 0;
};

class TreeProcessor final : public qz::net::client::AbstractProcessor {
public:
    TreeProcessor() : AbstractProcessor(3) {}
    std::shared_ptr<TreeSink> listener;

protected:
    void onInit() override
    {
        for (std::int32_t act = 0; act < 4; ++act) registerRecord<Tree>(act, &TreeProcessor::listener, &TreeSink::onTree);
    }
};

class Checker final : public TreeSink, public qz::net::client::listeners::IAccountListener {
public:
    void onTree(const std::shared_ptr<Tree>& tree) override { checkRecord(*tree); }
    void onVersion(std::int32_t) override {}
    void onLoginResult(const std::shared_ptr<qz::net::data::account::LoginRes>& r) override { checkRecord(*r); }
    void onRandomName(const std::string&) override {}
    void onCreatePlayerResult(const std::shared_ptr<qz::net::data::account::ErrorCode>& r) override { checkRecord(*r); }
    void onCreateAccountResult(const std::shared_ptr<qz::net::data::account::ErrorCode>& r) override { checkRecord(*r); }
    void onChangePassResult(const std::shared_ptr<qz::net::data::account::ErrorCode>& r) override { checkRecord(*r); }
};

struct Road {
    std::shared_ptr<qz::net::client::QzClient> client;
    std::shared_ptr<TreeProcessor> trees;

    Road()
    {
        base::setTraceSink([](std::string_view) {});
        client = base::make<qz::net::client::QzClient>("127.0.0.1", 1);
        trees = base::make<TreeProcessor>();
        client->registerProcessors({trees});
        auto checker = std::make_shared<Checker>();
        client->modAccount()->listener = checker;
        trees->listener = checker;
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Road road;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const base::Value reply = qz::net::client::URLLoaderApi::decodeReply(text);
    try {
        road.client->modAccount()->sucFunction(reply);
    } catch (...) {
        std::abort(); // the dispatch keeps every message's failure to itself
    }
    return 0;
}
