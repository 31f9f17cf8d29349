#pragma once
// The base of every module's request processor: the module id, the table of reply handlers by
// action, the sending of a request over either transport and the dispatch of one reply message.
//
// A module's processor is a subclass named after the module (AccountProcessor) with a public
// `listener` field, a weak reference typed with the module's listener interface (the game client
// owns the network client and listens to it, never the other way round), static ACT_ constants for
// its actions, request methods that build the request object from their arguments and send it, and
// an `onInit` that registers the reply handlers:
//
//   void MailProcessor::onInit()
//   {
//       registerRecord<MailList>(ACT_QUERY_MAILS, &MailProcessor::listener,
//                                &IMailListener::onMailList);         // the usual handler
//       registerRecordOrNull<MailItem>(ACT_OPEN_MAIL, &MailProcessor::listener,
//                                      &IMailListener::onMailItem);   // no data: a null record
//       registerRecordAction<MailLen>(ACT_MAIL_LEN, &MailProcessor::handleMailLen); // its record, its own way
//       registerAction(ACT_READ, &MailProcessor::handleRead);          // a handler of its own
//   }
//
//   void MailProcessor::requestQueryMails(std::int32_t page)
//   {
//       sendWithKeys(ACT_QUERY_MAILS, {{"page", page}});
//   }
//
// A reply whose listener is absent or gone is traced ("No listener mod = " + module + ", act = " +
// act) and skipped: the usual handler fills its record and hands it to nobody; a handler of its own
// reaches its listener through `reach`, which traces the same way.
//
// Sending (`sendRequest`): the request is traced as "sendRequest_" + module + "_" + act + ": " +
// its JSON (two-space indentation; the trace blots out secrets). Over HTTP (every channel but the
// socket platform) the address is the game server's web API base + "?moduleId=" + module +
// "&actId=" + act, then "&token=" + the game token (percent-encoded) when one is held and
// "&version=" + the client version unless it is 0; it is traced as "tempURL:" + address, posted with
// the form field `data` holding the JSON text (the transport adds the time, the session and the
// closing "&"), and the busy indicator is shown with (10, ""). A successful reply hides the
// indicator and is broadcast as PHPEvent::DATA_BACK on qz::common::Eventer; a failed one hides it
// and tells the player "网络连接失败！". Over the socket the request goes to the client's socket
// road, without the indicator; a processor that belongs to no client sends nothing there.
//
// The processor holds its handlers and its HTTP transport (with the requests under way); its link
// to the client that holds it is cleared by that client, or by `dispose`.
#include "base/Callback.h"
#include "base/Object.h"
#include "base/Value.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
class Event;
}

namespace qz::net::data {
class ProtoObj;
}

namespace qz::net::client {

class BaseClient;
class HttpTransport;
class IBaseClientListener;
class IQzClientListener;

class AbstractProcessor : public base::Object {
public:
    using Handler = base::Callback<void(std::int32_t act, const base::Value& data)>;
    using Keys = std::initializer_list<std::pair<std::string, base::Value>>;

    static constexpr const char* NETWORK_FAILURE_NOTICE = "网络连接失败！";

    ~AbstractProcessor() override;

    std::int32_t moduleId() const { return moduleId_; }
    // The network client's listener; null while none is set or the processor belongs to no client.
    std::shared_ptr<IBaseClientListener> baseListener() const;
    // The same listener when it is an IQzClientListener, else null.
    std::shared_ptr<IQzClientListener> channelListener() const;

    // Joins `client` (which holds this processor) and registers the handlers (`onInit`). Called
    // once, by the client's registerProcessors.
    void init(BaseClient& client);
    // Leaves the client; the handlers and the module's listener stay.
    void dispose();

    // Sets the handler of `act`, replacing an earlier one.
    void registerAction(std::int32_t act, Handler handler);
    // Sends one request of this module (see above). `request` is a plain object, or null.
    void sendRequest(std::int32_t act, const base::Value& request);
    // The HTTP transport's callbacks: a decoded reply, or the failure event.
    void sucFunction(const base::Value& reply);
    void errFunction(platform::Event& event);
    // Hands one reply message to the handler of `act`; an action without a handler is traced as
    // "Unknown action mod = " + module + ", act = " + act and dropped. What a handler throws passes.
    void processAction(std::int32_t act, const base::Value& data);

    // The HTTP requests of this processor under way.
    std::size_t requestsInFlight() const;

    // The actions that have a handler, and those whose handler is the usual one, ascending.
    std::vector<std::int32_t> actions() const;
    std::vector<std::int32_t> recordActions() const;
    // The record that the usual handler of `act` builds from `data` (whatever fromObject says), or
    // null when `act` has no such handler. What the tables of fixture replies and the fuzz target
    // read, without a listener.
    std::shared_ptr<data::ProtoObj> recordOf(std::int32_t act, const base::Value& data) const;

    // A text argument as a request value: null when there is none.
    static base::Value text(const std::optional<std::string>& s);

protected:
    explicit AbstractProcessor(std::int32_t moduleId);

    // Registers the handlers; the base registers none.
    virtual void onInit() {}

    // Sends a request object made of these keys and values, in order.
    void sendWithKeys(std::int32_t act, Keys keys) { sendRequest(act, base::Value::object(keys)); }

    // Registers a member function of the module's processor as the handler of `act`.
    template <class Self>
    void registerAction(std::int32_t act, void (Self::*handler)(std::int32_t, const base::Value&))
    {
        registerAction(act, Handler(static_cast<Self*>(this), handler));
    }

    // Registers the usual handler of `act`: a new Record filled from the message's data (whatever
    // fromObject says), handed to `operation` of the listener that `listenerField` refers to; traced
    // and dropped while there is none.
    template <class Record, class Self, class Listener, class Arg>
    void registerRecord(std::int32_t act, std::weak_ptr<Listener> Self::*listenerField,
                        void (Listener::*operation)(Arg))
    {
        registerFilled<Record>(act, listenerField, operation, false);
    }

    // The usual handler, except that a message whose data is null or undefined builds no record
    // and hands `operation` a null one.
    template <class Record, class Self, class Listener, class Arg>
    void registerRecordOrNull(std::int32_t act, std::weak_ptr<Listener> Self::*listenerField,
                              void (Listener::*operation)(Arg))
    {
        registerFilled<Record>(act, listenerField, operation, true);
    }

    // A handler of its own that is handed the record the usual handler builds (a new Record filled
    // from the message's data, whatever fromObject says) and decides what becomes of it. Still a
    // record action: the fixture tables and the fuzz target reach its record.
    template <class Record, class Self>
    void registerRecordAction(std::int32_t act, void (Self::*handler)(std::int32_t, const std::shared_ptr<Record>&))
    {
        Self* self = static_cast<Self*>(this);
        auto handle = [self, handler](std::int32_t act, const base::Value& data) {
            auto record = base::make<Record>();
            record->fromObject(data);
            (self->*handler)(act, record);
        };
        registerAction(act, Handler(this, std::move(handle)));
        recordMakers_[act] = &makeRecord<Record>;
    }

    // The data of a handler that reads members of an object: `data` itself, or an empty object for
    // a message without data (null or undefined), traced as "No data mod = " + module + ", act = " +
    // act + ", read as {}".
    base::Value objectData(std::int32_t act, const base::Value& data) const;

    // The listener `field` refers to; null, traced as a reply to nobody, when it is absent or gone.
    template <class Listener>
    std::shared_ptr<Listener> reach(const std::weak_ptr<Listener>& field, std::int32_t act) const
    {
        std::shared_ptr<Listener> listener = field.lock();
        if (!listener) traceNoListener(act);
        return listener;
    }

private:
    friend class BaseClient;

    using RecordMaker = std::shared_ptr<data::ProtoObj> (*)(const base::Value& data);

    template <class Record, class Self, class Listener, class Arg>
    void registerFilled(std::int32_t act, std::weak_ptr<Listener> Self::*listenerField,
                        void (Listener::*operation)(Arg), bool nullForNoData)
    {
        Self* self = static_cast<Self*>(this);
        auto handle = [self, listenerField, operation, nullForNoData](std::int32_t act, const base::Value& data) {
            std::shared_ptr<Record> record;
            if (!nullForNoData || !data.isNullish()) {
                record = base::make<Record>();
                record->fromObject(data);
            }
            if (const std::shared_ptr<Listener> listener = self->reach(self->*listenerField, act))
                ((*listener).*operation)(record);
        };
        registerAction(act, Handler(this, std::move(handle)));
        recordMakers_[act] = &makeRecord<Record>;
    }

    template <class Record>
    static std::shared_ptr<data::ProtoObj> makeRecord(const base::Value& data)
    {
        auto record = base::make<Record>();
        record->fromObject(data);
        return record;
    }

    void sendOverHttp(std::int32_t act, const std::string& json);
    void traceNoListener(std::int32_t act) const;

    std::int32_t moduleId_ = 0;
    BaseClient* client_ = nullptr; // the client holding this processor, which clears the link
    std::unordered_map<std::int32_t, Handler> actionHandlers_;
    std::unordered_map<std::int32_t, RecordMaker> recordMakers_;
    std::shared_ptr<HttpTransport> http_;
};

} // namespace qz::net::client
