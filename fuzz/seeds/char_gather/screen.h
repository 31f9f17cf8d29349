#pragma once
// 注释里的字不算 (characters in comments do not count)

/* 块注释也不算 */
const char* title = "主城";
const char* raw = R"x(背包 "引号" 里)x";
const char* escaped = "\u6218\U00006597 and \"quoted 商店\"";
const char16_t* wide = u"英雄";
const char letter = '字';
const char* joined = "任务" "完成";
int million = 1'000'000;
const char* after = "好友";
