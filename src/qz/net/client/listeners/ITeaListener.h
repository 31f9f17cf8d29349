#pragma once
// What the feast's replies are handed to (the game client's feast listener); each carries the whole
// state.
#include <memory>

namespace qz::net::data::huodong {
class TeaQueryResult;
}

namespace qz::net::client::listeners {

class ITeaListener {
public:
    virtual ~ITeaListener() = default;

    virtual void onQueryTea(const std::shared_ptr<data::huodong::TeaQueryResult>& res) = 0;
    virtual void onRequestChooseTeaBag(const std::shared_ptr<data::huodong::TeaQueryResult>& res) = 0;
    virtual void onRequestDrink(const std::shared_ptr<data::huodong::TeaQueryResult>& res) = 0;
    virtual void onRequestExchange(const std::shared_ptr<data::huodong::TeaQueryResult>& res) = 0;
};

} // namespace qz::net::client::listeners
