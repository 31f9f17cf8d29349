/*
 * Runs purchases through the App Store: it asks for product details, starts a purchase for an
 * order and posts the receipts of successful purchases to the web service. platformInit() has to
 * come first, since it makes productStore and connects its events. Those events pass through on(),
 * which checks their class and calls the typed handler. Successful purchases go to
 * postConfirmation() and are finished once the web service answers, while cancelled, failed and
 * restored ones are finished at once by finishUnconfirmed(). The other handlers just trace.
 */
#include "qz/channel/Platform_AppStore.h"

#include "base/Ecma.h"
#include "base/Trace.h"
#include "base/Value.h"
#include "platform/Event.h"
#include "platform/IOErrorEvent.h"
#include "platform/SecurityErrorEvent.h"
#include "platform/native/ProductEvent.h"
#include "platform/native/ProductStore.h"
#include "platform/native/TransactionEvent.h"
#include "platform/net/URLLoader.h"
#include "platform/net/URLRequest.h"
#include "platform/net/URLRequestMethod.h"
#include "platform/net/URLVariables.h"
#include "qz/AppConfig.h"
#include "qz/common/Base64.h"
#include "qz/common/Constants.h"

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace qz {

using platform::EventDispatcher;
using platform::ProductEvent;
using platform::Transaction;
using platform::TransactionEvent;

namespace {

// Keeps an absent value apart from an empty text: a null field gives nullopt, while "" gives a
// present, empty string.
std::optional<std::string> optionalText(const base::Value& v)
{
    if (v.isNullish()) return std::nullopt;
    return v.toString();
}

} // namespace

Platform_AppStore::Platform_AppStore() : URL(AppConfig::builtInApiURL() + "paysuccess.php?sns=1003") {}

Platform_AppStore::~Platform_AppStore() = default;

// Stands between the store's general events and a handler that takes one event class. The handler
// is a template argument, so each pairing becomes a member function of its own that a listener can
// point to.
template <class E, void (Platform_AppStore::*Handler)(const E&)>
void Platform_AppStore::on(platform::Event& e)
{
    if (const auto* typed = dynamic_cast<const E*>(&e)) {
        (this->*Handler)(*typed);
    } else {
        base::trace("store event \"" + e.type() + "\" of an unexpected class: dropped");
    }
}

void Platform_AppStore::platformInit()
{
    productStore = base::make<platform::ProductStore>();
    base::trace(platform::ProductStore::isSupported() ? "true" : "false");
    base::trace(productStore->available() ? "true" : "false");
    // The handlers are connected before the details are requested, so the store's answer finds
    // them in place.
    initEvent();
    productStore->requestProductsDetails(std::vector<std::string>(std::begin(kProducts), std::end(kProducts)));
}

// Binds this object to the on() instance for one event class and handler.
template <class E, void (Platform_AppStore::*Handler)(const E&)>
EventDispatcher::Listener Platform_AppStore::listener()
{
    return EventDispatcher::Listener(this, &Platform_AppStore::on<E, Handler>);
}

void Platform_AppStore::initEvent()
{
    using Self = Platform_AppStore;
    // Each handler's event class has to match what the store sends under that type; on() drops an
    // event whose class differs.
    const std::pair<const char*, EventDispatcher::Listener> handlers[] = {
        {ProductEvent::PRODUCT_DETAILS_SUCCESS, listener<ProductEvent, &Self::productDetailsSucceeded>()},
        {ProductEvent::PRODUCT_DETAILS_FAIL, listener<ProductEvent, &Self::productDetailsFailed>()},
        {TransactionEvent::RESTORE_TRANSACTION_SUCCESS,
         listener<TransactionEvent, &Self::restoreTransactionSucceeded>()},
        {TransactionEvent::RESTORE_TRANSACTION_FAIL, listener<TransactionEvent, &Self::restoreTransactionFailed>()},
        {TransactionEvent::RESTORE_TRANSACTION_COMPLETE,
         listener<TransactionEvent, &Self::restoreTransactionCompleted>()},
        {TransactionEvent::PURCHASE_TRANSACTION_SUCCESS,
         listener<TransactionEvent, &Self::purchaseTransactionSucceeded>()},
        {TransactionEvent::PURCHASE_TRANSACTION_CANCEL,
         listener<TransactionEvent, &Self::purchaseTransactionCanceled>()},
        {TransactionEvent::PURCHASE_TRANSACTION_FAIL, listener<TransactionEvent, &Self::purchaseTransactionFailed>()},
        {TransactionEvent::FINISH_TRANSACTION_SUCCESS, listener<TransactionEvent, &Self::finishTransactionSucceeded>()},
    };
    for (const auto& [type, handler] : handlers) productStore->addEventListener(type, handler);
}

void Platform_AppStore::pay(const base::Value& data)
{
    if (!productStore) {
        base::trace("pay before platformInit: there is no store yet, the order is ignored");
        return;
    }
    cooOrderSerial = optionalText(data["CooOrderSerial"]);
    // Also put in AppConfig, where code outside this adapter can read the current order's serial.
    AppConfig::values()._cooOrderSerial = cooOrderSerial;
    const std::int64_t amount = data["amount"].toInt();
    open_id = optionalText(data["roleId"]);
    // The product identifier carries ten times the order's amount: an amount of 6 buys one
    // "YuanBaoQuorval60". The outcome comes later as a purchase event, so nothing is known about
    // it when pay() returns.
    productStore->makePurchaseTransaction("YuanBaoQuorval" + std::to_string(amount * 10), 1);
}

void Platform_AppStore::productDetailsSucceeded(const ProductEvent& e)
{
    // The details are traced and not kept. pay() builds its product identifier from the order
    // alone and does not depend on this answer.
    base::trace("in productDetailsSucceeded " + e.toString());
    for (const platform::Product& p : e.products()) {
        const std::string price = base::numberToString(p.price);
        base::trace("\nTITLE: " + p.title + "\nDescription: " + p.description + "\nIdentifier : " + p.identifier +
                    "PriceLocale : " + p.priceLocale + "\nPrice: " + price);
        base::trace("title : " + p.title);
        base::trace("description: " + p.description);
        base::trace("identifier: " + p.identifier);
        base::trace("priceLocale: " + p.priceLocale);
        base::trace("price :" + price);
    }
}

void Platform_AppStore::productDetailsFailed(const ProductEvent& e)
{
    base::trace("in productDetailsFailed" + e.toString());
    // These are the requested identifiers that the store did not accept.
    for (const std::string& id : e.invalidIdentifiers()) base::trace(id);
}

void Platform_AppStore::purchaseTransactionSucceeded(const TransactionEvent& e)
{
    base::trace("in purchaseTransactionSucceeded" + e.toString());
    // One event can carry several transactions, and each one gets a confirmation request of its
    // own.
    for (const Transaction& t : e.transactions()) {
        printTransaction(t);
        postConfirmation(t);
        // At this point the confirmation has been started; finishTransaction() is called later, in
        // the answer's listener.
        base::trace("Called Finish on/Finish Transaction " + t.identifier);
    }
    // Traces the queue as it stands now, where purchases still waiting for their confirmation can
    // appear.
    getPendingTransaction(productStore);
}

void Platform_AppStore::postConfirmation(const Transaction& t)
{
    // The base address is read from AppConfig for each purchase, so a changed ApiURL applies from
    // the next confirmation on.
    platform::URLRequest request(AppConfig::values().ApiURL + "paysuccess.php");
    request.setMethod(platform::URLRequestMethod::POST);
    auto form = base::make<platform::URLVariables>();
    // Base64 turns the receipt into plain text that fits a form field.
    form->set("receiptData", common::Base64::Encode(t.receipt));
    form->set("serverId", base::numberToString(common::Constants::Config_ServerID()));
    // A missing session is sent as an empty text, so the field is present in every request.
    form->set("open_id", AppConfig::values()._session.value_or(""));
    form->set("identifier", t.identifier);
    request.setData(base::Value(form));

    // The loop holds the loader while it loads. The transaction is finished at the store that
    // reported it, once the web service has answered.
    auto loader = base::make<platform::URLLoader>();
    platform::URLLoader* raw = loader.get();
    // What the answer needs is captured by value, because `t` belongs to the event and may be gone
    // by then. `store` keeps the reporting store alive even if platformInit() has since put
    // another in productStore. `raw` is a plain pointer so that the loader does not hold itself
    // through its own listener.
    loader->addEventListener(
        platform::Event::COMPLETE,
        EventDispatcher::Listener(this, [this, raw, store = productStore, id = t.identifier](platform::Event&) {
            base::trace("LOAD COMPLETE: " + raw->data().toString());
            // Finished before the pay callback, so the game hears of the purchase after the store
            // has been told. The callback is read now rather than when the request was sent, so a
            // replaced one takes effect.
            store->finishTransaction(id);
            if (_payCallback) _payCallback();
        }));
    // Neither finishes the transaction nor calls the pay callback.
    const EventDispatcher::Listener failed(this, [id = t.identifier](platform::Event&) {
        base::trace("the payment confirmation of transaction " + id + " failed; it stays in the store's queue");
    });
    loader->addEventListener(platform::IOErrorEvent::IO_ERROR, failed);
    loader->addEventListener(platform::SecurityErrorEvent::SECURITY_ERROR, failed);
    loader->load(request);
}

// The common end for transactions that are not posted to the web service. Every transaction of the
// event is finished at the store straight away, and the pay callback is not called. `what` is just
// the opening of the trace line.
void Platform_AppStore::finishUnconfirmed(const char* what, const TransactionEvent& e)
{
    base::trace(std::string(what) + e.toString());
    for (const Transaction& t : e.transactions()) {
        printTransaction(t);
        base::trace("FinishTransactions" + t.identifier);
        productStore->finishTransaction(t.identifier);
    }
    getPendingTransaction(productStore);
}

void Platform_AppStore::purchaseTransactionCanceled(const TransactionEvent& e)
{
    productStore->addEventListener(TransactionEvent::FINISH_TRANSACTION_SUCCESS,
                                   listener<TransactionEvent, &Platform_AppStore::finishTransactionSucceeded>());
    finishUnconfirmed("in purchaseTransactionCanceled", e);
}

void Platform_AppStore::purchaseTransactionFailed(const TransactionEvent& e)
{
    finishUnconfirmed("in purchaseTransactionFailed", e);
}

void Platform_AppStore::restoreTransactionSucceeded(const TransactionEvent& e)
{
    finishUnconfirmed("in restoreTransactionSucceeded", e);
}

// Traces the transactions the store still holds and changes nothing; a null store is accepted and
// leaves just the heading in the trace.
void Platform_AppStore::getPendingTransaction(const std::shared_ptr<platform::ProductStore>& prdStore)
{
    base::trace("pending transaction");
    if (!prdStore) return;
    // A copy: printing must not depend on the queue staying as it is.
    const std::vector<Transaction> pending = prdStore->pendingTransactions();
    for (const Transaction& t : pending) printTransaction(t);
}

void Platform_AppStore::restoreTransactionFailed(const TransactionEvent& e)
{
    base::trace("in restoreTransactionFailed" + e.toString());
}

void Platform_AppStore::restoreTransactionCompleted(const TransactionEvent& e)
{
    base::trace("in restoreTransactionCompleted" + e.toString());
}

// Follows a finish requested by the confirmation listener or by finishUnconfirmed(). The work is
// done by then, so the transactions are just traced.
void Platform_AppStore::finishTransactionSucceeded(const TransactionEvent& e)
{
    base::trace("in finishTransactionSucceeded" + e.toString());
    for (const Transaction& t : e.transactions()) printTransaction(t);
}

void Platform_AppStore::printTransaction(const Transaction& t)
{
    base::trace("-------------------in Print Transaction----------------------");
    base::trace("identifier :" + t.identifier);
    base::trace("productIdentifier: " + t.productIdentifier);
    base::trace("productQuantity: " + std::to_string(t.productQuantity));
    // Date and error may be absent and are then written as "null", which keeps the same lines in
    // every printout.
    base::trace("date: " + (t.date ? t.date->toString() : std::string("null")));
    base::trace("error: " + t.error.value_or("null"));
    base::trace(std::string("originalTransaction: ") + (t.originalTransaction ? "[object Transaction]" : "null"));
    // Calls itself for the transaction this one refers back to, so that printout appears inside
    // this one, before the closing line. The recursion ends at a transaction without an original.
    if (t.originalTransaction) printTransaction(*t.originalTransaction);
    base::trace("---------end of print transaction----------------------------");
}

} // namespace qz
