#pragma once

#include "server/Call.h"

namespace server {

/// The caller's row of `users`, whose columns Users.cpp lists.
Row CurrentUser(Call& call);
int CreateUser(Call& call, const std::string& name);

/// How tokens and other credentials are stored.
std::string HashOf(std::string_view secret);
/// Earlier tokens of the user stay valid.
std::string IssueToken(Call& call, int userId);
bool IsTokenOf(Call& call, int userId, const std::string& token);

/// The tier in force, 0 to 3, of a row with `is_vip_user` and `vip_type`.
int VipTier(const Row& user);
std::string_view VipDescription(int vipType);

} // namespace server
