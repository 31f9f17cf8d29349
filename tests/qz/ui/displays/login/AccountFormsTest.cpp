// The three account forms on the stand-in's account service: the login form ("0003"), the
// registration form ("0002") and the password change form ("0001"): what they show, their checks
// as tables, what they store and send, their hints and the deferred text settings on the manual
// clock.
#include "LoginFixture.h"

#include "engine/text/TextField.h"
#include "kit/controls/TextInput.h"
#include "kit/core/PropertyProxy.h"
#include "qz/common/CredentialLink.h"
#include "qz/common/LocalParamStore.h"
#include "qz/common/LocalParams.h"
#include "qz/ui/components/QZButton.h"
#include "qz/ui/displays/login/LoginGamePage.h"
#include "qz/ui/displays/login/ModifyPasswardPage.h"
#include "qz/ui/displays/login/RegisterPage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace login_test {
namespace {

using qz::common::LocalParamStore;
using qz::ui::displays::login::AccountForm;
using qz::ui::displays::login::LoginGamePage;
using qz::ui::displays::login::ModifyPasswardPage;
using qz::ui::displays::login::RegisterPage;
using testing::ElementsAre;
using TextInput = kit::controls::TextInput;

// Keeps at most one account form on the stage of LoginTest. Tests put it there with show, drive it
// with focus, tapOn and wait, and read the outcome from the fields, the two stores and the lines
// the recorded root collects.
class FormTest : public LoginTest {
protected:
    void SetUp() override
    {
        // The base goes first: the shell that show writes to, the stage and the server are all
        // made there.
        LoginTest::SetUp();
        ui_test::putContentAtlas(tmp / "storage", "ui_register");
    }
    void TearDown() override
    {
        // The form goes while the loop and the server of the base still stand. A test may have
        // disposed it already, so that is asked first.
        if (form && !form->disposed()) form->dispose();
        form = nullptr;
        LoginTest::TearDown();
    }

    // Puts a new Form on the stage in place of the last one and returns it built. The flag is
    // written before the form is made, so a form that reads it while building sees the new value.
    // The reference is good until the next show or the tear-down, because `form` is what the
    // fixture holds it by.
    template <class Form>
    Form& show(std::int32_t flag = 1005)
    {
        shell->flag = flag;
        if (form && !form->disposed()) form->dispose();
        auto made = base::make<Form>();
        form = made;
        game->addChild(form);
        settle();
        frame();
        return *made;
    }
    // Sends the event straight to the input, so the form's handler runs before this returns. No
    // touch is involved, and the other fields get no matching focus-out.
    static void focus(TextInput& input, bool in)
    {
        input.dispatchEventWith(in ? TextInput::EVENT_FOCUS_IN : TextInput::EVENT_FOCUS_OUT);
    }
    // A field with no restriction, or with one that is not a string, reads as "".
    static std::string restrictOf(TextInput& input)
    {
        const base::Value value = input.textEditorProperties()->get("restrict");
        return value.isString() ? value.asString() : std::string();
    }
    // std::nullopt means nothing was stored, which differs from a stored empty text.
    static std::optional<std::string> remembered()
    {
        return qz::common::LocalParams::getInstance().readString(LocalParamStore::PARAM_ACCOUNT);
    }
    static std::optional<std::string> rememberedPassword()
    {
        return qz::common::CredentialLink::current().getItem(LocalParamStore::PARAM_PASSWORD);
    }
    // The page ids asked for since the test began, in order: "swapPage 0002" gives "0002", the
    // prefix being 9 characters. The list is never emptied, so a later expectation repeats the
    // earlier ids.
    std::vector<std::string> swaps() const
    {
        std::vector<std::string> out;
        for (const auto& line : ui->lines()) {
            if (line.rfind("swapPage ", 0) == 0) out.push_back(line.substr(9));
        }
        return out;
    }
    // The notice a check left, or "" when it passed; the check's result must agree.
    template <class Form>
    std::string check(Form& shown)
    {
        // Counted rather than compared by text: two refused cases in a row can leave the same
        // notice, and the last text alone would not show whether the second one spoke.
        const std::size_t before = notices().size();
        const bool passed = shown.validateInput();
        const auto now = notices();
        // Holds both ways: a pass that leaves a notice fails here, and so does a refusal without
        // one.
        EXPECT_EQ(passed, now.size() == before);
        return now.size() == before ? std::string() : now.back();
    }

    // Held by the common base, so one tear-down serves all three forms. The start screen of
    // LoginTest has its own member, `page`.
    std::shared_ptr<AccountForm> form;
};

TEST_F(FormTest, TheLoginFormShowsItsHintsOrTheRememberedAccount)
{
    auto& empty = show<LoginGamePage>();
    EXPECT_EQ(empty.nameInput()->text(), "点击输入用户名");
    EXPECT_EQ(empty.passwardInput()->text(), "点击输入密码");
    EXPECT_FALSE(AccountForm::masked(*empty.passwardInput()));

    // The account and the password live in two different stores. Both are written before the form
    // is made, which fills itself from them.
    qz::common::LocalParams::getInstance().writeString(LocalParamStore::PARAM_ACCOUNT, "player1", true);
    qz::common::CredentialLink::current().setItem(LocalParamStore::PARAM_PASSWORD, "pw-1234");
    auto& filled = show<LoginGamePage>();
    EXPECT_EQ(filled.nameInput()->text(), "player1");
    EXPECT_TRUE(AccountForm::masked(*filled.passwardInput())) << "masked at once";
    // The masking comes at once but the text is deferred: at 99 ms the field still shows the hint,
    // at 100 ms the password.
    wait(99);
    EXPECT_EQ(filled.passwardInput()->text(), "点击输入密码");
    wait(1);
    EXPECT_EQ(filled.passwardInput()->text(), "pw-1234");
    EXPECT_FALSE(traced("pw-1234"));
}

TEST_F(FormTest, TheLoginFormRefusesItsHintsAndStoresAValidLoginUntrimmed)
{
    auto& shown = show<LoginGamePage>();
    struct Case {
        std::string account, password;
        const char* notice;
    };
    // A field still showing its hint counts as empty. The valid row stands last on purpose: its
    // texts stay in the fields for the taps below, and their spaces show that nothing is trimmed.
    const std::vector<Case> cases = {
        {"点击输入用户名", "secret", "请输入您的用户名"},
        {"", "secret", "请输入您的用户名"},
        {"player1", "点击输入密码", "请输入您的密码"},
        {"player1", "", "请输入您的密码"},
        {" player1 ", " pw ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account + " / " + c.password);
        shown.nameInput()->setText(c.account);
        shown.passwardInput()->setText(c.password);
        EXPECT_EQ(check(shown), c.notice);
    }
    // The recorded root only notes a swap and the form stays on the stage, so the three buttons
    // can be tapped one after another. The fields hold a valid login all along, yet none of these
    // buttons stores it.
    for (const auto& button : {shown.cancelField(), shown.createField(), shown.modifyField()}) tapOn(*button);
    EXPECT_THAT(swaps(), ElementsAre("00", "0002", "0001"));
    EXPECT_EQ(remembered(), std::nullopt) << "nothing stored without the login";
    EXPECT_EQ(rememberedPassword(), std::nullopt);

    tapOn(*shown.loginField());
    EXPECT_THAT(swaps(), ElementsAre("00", "0002", "0001", "00"));
    EXPECT_EQ(remembered(), " player1 ");
    EXPECT_EQ(rememberedPassword(), " pw ");

    // The start screen's form fills from them.
    auto& start = open(100);
    // The start screen fills its inputs only after this delay, so reading them sooner would find
    // them empty.
    wait(qz::ui::displays::login::LoginPage2::INIT_INPUT_MS);
    EXPECT_EQ(start.nameInput()->text(), " player1 ");
    EXPECT_EQ(start.passwordInput()->text(), " pw ");
}

// Hints on the manual clock; each field keeps its own deferred setting.
TEST_F(FormTest, HintsComeBackLaterAndEachFieldKeepsItsOwnDeferredSetting)
{
    // On the login form the account field changes its text at once, while the password field
    // changes its masking at once and its text 100 ms later, in both directions.
    auto& login = show<LoginGamePage>();
    TextInput& name = *login.nameInput();
    TextInput& password = *login.passwardInput();
    focus(name, true);
    EXPECT_EQ(name.text(), "") << "an account field's hint goes at once";
    focus(name, false);
    EXPECT_EQ(name.text(), "点击输入用户名");
    focus(password, true);
    EXPECT_TRUE(AccountForm::masked(password));
    EXPECT_EQ(password.text(), "点击输入密码");
    wait(100);
    EXPECT_EQ(password.text(), "");
    focus(password, false);
    EXPECT_FALSE(AccountForm::masked(password));
    wait(100);
    EXPECT_EQ(password.text(), "点击输入密码") << "readable again";
    password.setText("typed");
    focus(password, true);
    focus(password, false);
    wait(100);
    EXPECT_EQ(password.text(), "typed");
    EXPECT_TRUE(AccountForm::masked(password)) << "a filled field keeps its text and masking";

    // Two password fields left empty within 100 ms both get their hint back.
    auto& reg = show<RegisterPage>();
    // Unlike the login form's password, these two lose their hint in the same call that masks
    // them.
    for (const auto& input : {reg.oldPWInput(), reg.newPWInput()}) {
        focus(*input, true);
        EXPECT_EQ(input->text(), "") << "emptied at once";
        EXPECT_TRUE(AccountForm::masked(*input));
    }
    wait(100);
    // The first field is left at 0 ms and the second at 50 ms. At 100 ms only the first has its
    // hint back, and the second follows at 150 ms. With one timer for both, the second focus-out
    // would have replaced the first and left that field empty.
    focus(*reg.oldPWInput(), false);
    wait(50);
    focus(*reg.newPWInput(), false);
    wait(50);
    EXPECT_EQ(reg.oldPWInput()->text(), "必填");
    EXPECT_NE(reg.newPWInput()->text(), "必填");
    wait(50);
    EXPECT_EQ(reg.newPWInput()->text(), "必填");
    EXPECT_FALSE(AccountForm::masked(*reg.newPWInput()));
    EXPECT_EQ(reg.phoneInput()->text(), "") << "no hint";

    // A newer setting for the same field replaces the older; a pending one dies with the page.
    focus(*reg.oldPWInput(), true);
    wait(100);
    reg.oldPWInput()->setText("abc");
    focus(*reg.oldPWInput(), false);
    EXPECT_FALSE(reg.settingPending(reg.oldPWInput().get())) << "a filled field schedules nothing";
    reg.oldPWInput()->setText("");
    focus(*reg.oldPWInput(), false);
    EXPECT_TRUE(reg.settingPending(reg.oldPWInput().get()));
    // Disposed with a setting pending; the wait below reaches the moment it would have run.
    form->dispose();
    EXPECT_NO_THROW(wait(100));
}

// Each field but the last offers "next" and the last offers "done", so the order of inputs() is
// the order of the chain.
TEST_F(FormTest, TheReturnKeyMovesAlongTheChain)
{
    auto& reg = show<RegisterPage>();
    const std::vector<std::string> labels = {"next", "next", "next", "done"};
    for (std::size_t i = 0; i < reg.inputs().size(); ++i)
        EXPECT_EQ(reg.inputs()[i]->textEditorProperties()->get("returnKeyLabel").asString(), labels[i]);
    // The account may hold any character, the two passwords only letters and digits, the mobile
    // number only digits.
    EXPECT_EQ(restrictOf(*reg.mailInput()), "");
    EXPECT_EQ(restrictOf(*reg.oldPWInput()), "[A-Za-z0-9]");
    EXPECT_EQ(restrictOf(*reg.newPWInput()), "[A-Za-z0-9]");
    EXPECT_EQ(restrictOf(*reg.phoneInput()), "0-9");
    reg.mailInput()->dispatchEventWith(TextInput::EVENT_ENTER);
    EXPECT_NO_THROW(reg.phoneInput()->dispatchEventWith(TextInput::EVENT_ENTER)) << "the last does nothing";
}

TEST_F(FormTest, TheRegistrationChecksInOrderAndSendsTheAccount)
{
    auto& reg = show<RegisterPage>();
    struct Case {
        std::string account, password, again, mobile;
        const char* notice;
    };
    const std::string p6 = "abc123", p16(16, 'p');
    // The rows follow the order of the checks: account, password, its length, the repetition, the
    // mobile number. Lengths 6 and 16 pass, 5 and 17 do not. The hint "必填" is only 2 characters
    // long but is reported as a missing password, so the hint is looked for before the length. An
    // empty mobile number passes, and so does one with a leading 0.
    const std::vector<Case> cases = {
        {"必填", p6, p6, "", "请输入您的账号"},
        {"", p6, p6, "", "请输入您的账号"},
        {"acct", "必填", p6, "", "请输入您的密码"},
        {"acct", "abcde", "abcde", "", "密码长度不能小于6位"},
        {"acct", std::string(17, 'p'), std::string(17, 'p'), "", "密码长度不能超过16位"},
        {"acct", p6, p6, "", ""},
        {"acct", p16, p16, "", ""},
        {"acct", p6, "必填", "", "请确认您的密码"},
        {"acct", p6, "abc124", "", "两次输入的密码不匹配"},
        {"acct", p6, p6, "12345678901", "您输入的手机号码有误"},
        {"acct", p6, p6, "13912345678", ""},
        {"acct", p6, p6, "15912345678", ""},
        {"acct", p6, p6, "018912345678", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.account + " / " + c.password + " / " + c.again + " / " + c.mobile);
        reg.mailInput()->setText(c.account);
        reg.oldPWInput()->setText(c.password);
        reg.newPWInput()->setText(c.again);
        reg.phoneInput()->setText(c.mobile);
        EXPECT_EQ(check(reg), c.notice);
    }

    shell->channelId = "c9";
    // The answer "1" refuses the account: a notice, and no sign-in after it. The fields keep their
    // texts, so the second tap below sends the same account again.
    server->setResponse("/account/reg.php", "1");
    reg.mailInput()->setText("newbie");
    reg.oldPWInput()->setText(p6);
    reg.newPWInput()->setText(p6);
    reg.phoneInput()->setText("");
    tapOn(*reg.submit());
    ASSERT_TRUE(answered());
    ASSERT_EQ(server->requestsTo("/account/reg.php").size(), 1u);
    // The repeated password is not sent, while the mobile number goes along even when empty.
    EXPECT_EQ(
        server->requestsTo("/account/reg.php").front().formFields,
        (tools::standin::Fields{{"account_name", "newbie"}, {"account_pass", p6}, {"channel", "c9"}, {"mobile", ""}}));
    EXPECT_EQ(notices().back(), "账号已经存在");
    EXPECT_TRUE(server->requestsTo("/account/auth.php").empty());

    server->setResponse("/account/reg.php", "0");
    tapOn(*reg.submit());
    ASSERT_TRUE(answered());
    EXPECT_EQ(remembered(), "newbie");
    EXPECT_EQ(rememberedPassword(), p6);
    ASSERT_EQ(server->requestsTo("/account/auth.php").size(), 1u) << "signed in with it";
    EXPECT_FALSE(traced(p6));
    // Only the swap that the return button adds matters here, so it is counted from this point.
    const std::size_t swapped = swaps().size();
    tapOn(*reg.returnButton());
    ASSERT_EQ(swaps().size(), swapped + 1);
    EXPECT_EQ(swaps().back(), "0003");
}

TEST_F(FormTest, ThePasswordChangeChecksSendsAndReturns)
{
    qz::common::LocalParams::getInstance().writeString(LocalParamStore::PARAM_ACCOUNT, "player1", true);
    auto& change = show<ModifyPasswardPage>();
    EXPECT_EQ(change.mailInput()->text(), "player1");
    EXPECT_EQ(change.bangding(), nullptr) << "only on the App Store channel";
    struct Case {
        std::string old, newer, again;
        const char* notice;
    };
    // Only presence and equality are checked here: the one-letter password "b" passes, with no
    // length limit as in the registration. The last row leaves the texts that the submit below
    // sends.
    const std::vector<Case> cases = {
        {"必填", "b", "b", "请输入您的旧密码"},
        {"old", "", "b", "请输入您的新密码"},
        {"old", "b", "必填", "请确认您的密码"},
        {"old", "b", "c", "两次输入的密码不匹配"},
        {"old", "b", "b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.old + " / " + c.newer + " / " + c.again);
        change.oldPWInput()->setText(c.old);
        change.newPWInput()->setText(c.newer);
        change.checkPWInput()->setText(c.again);
        EXPECT_EQ(check(change), c.notice);
    }
    // A refusal keeps the player on the page: after this answer and the "0" that follows, swaps()
    // holds a single "0108".
    server->setResponse("/account/change_pass.php", "3");
    tapOn(*change.submit());
    ASSERT_TRUE(answered());
    ASSERT_EQ(server->requestsTo("/account/change_pass.php").size(), 1u);
    EXPECT_EQ(server->requestsTo("/account/change_pass.php").front().formFields,
              (tools::standin::Fields{{"account_name", "player1"}, {"old_pass", "old"}, {"new_pass", "b"}}));
    EXPECT_EQ(notices().back(), "密码错误");
    server->setResponse("/account/change_pass.php", "0");
    tapOn(*change.submit());
    ASSERT_TRUE(answered());
    EXPECT_THAT(swaps(), ElementsAre("0108"));
    tapOn(*change.returnButton());
    EXPECT_THAT(swaps(), ElementsAre("0108", "0108"));
}

TEST_F(FormTest, TheBindingButtonOpensTheEncodedAddressOnTheAppStoreChannel)
{
    shell->sns = "http://127.0.0.1/sns/";
    // The space and the & need encoding, as %20 and %26. Left raw, the & would end the username
    // and begin another parameter.
    shell->user = "a b&c";
    auto& change = show<ModifyPasswardPage>(1003);
    ASSERT_NE(change.bangding(), nullptr);
    EXPECT_EQ(change.bangding()->parent(), form.get());
    EXPECT_EQ(ModifyPasswardPage::bindingAddress(),
              "http://127.0.0.1/sns/account/applyBindEmail.php?username=a%20b%26c");
    tapOn(*change.bangding());
    bool opened = false;
    // One line must hold the window, its title and the encoded name together. All lines are
    // searched, since others may follow the one that opened it.
    for (const auto& line : ui->lines()) {
        opened = opened || (line.find("URLPopWindow.new") != std::string::npos &&
                            line.find("绑定邮箱") != std::string::npos && line.find("a%20b%26c") != std::string::npos);
    }
    EXPECT_TRUE(opened);
}

} // namespace
} // namespace login_test
