/*
 * Supplies the texts that differ between the movable and the software screen as compile-time
 * constants. A screen template picks its set through its Register parameter, and isMovableRegister
 * settles the differences that are more than words.
 */
#pragma once

#include <concepts>

#include "records/movable.h"
#include "register/movable/range_register.h"

namespace vurevidi::movable {

/// The words in which the registration screen of a register speaks to the clerk.
template <class Register>
struct RegistrationWords;

// The general template has no body, so a register without its own specialization does not compile.
// A constant that shared template code reads must stand in both specializations under one name.
template <>
struct RegistrationWords<Movables> {
    static constexpr const char* screen = "ya2";
    // The registration screen replaces this caption in the area NonConsumables.
    static constexpr const char* caption = "三至五類新增作業";
    static constexpr const char* heading = "欲登錄之財產項目　";
    static constexpr const char* newEntry = "新增財產";
    static constexpr const char* treePage = "財產選項";
    static constexpr const char* labelPage = "財產標籤指定列印";
    static constexpr const char* itemList = "財產";
    static constexpr const char* keyword = "輸入欲查詢財產名稱中之關鍵字：";
    static constexpr const char* noMatch = "無該關鍵字所含財產";
    static constexpr const char* nameColumn = "財產名稱";
    static constexpr const char* content = "輸入財產內容";
    static constexpr const char* voucher = "財產增加單";
    static constexpr const char* attachments = "附屬設備";
    static constexpr const char* batchName = "型式";
    static constexpr const char* unit = "使用單位";
};

// The texts may differ in meaning as well as in wording: batchName is 型式 for movables and 軟體名稱
// here.
template <>
struct RegistrationWords<Software> {
    static constexpr const char* screen = "電腦軟體";
    static constexpr const char* caption = "電腦軟體新增作業";
    static constexpr const char* heading = "欲登錄之軟體項目　";
    static constexpr const char* newEntry = "新增軟體";
    static constexpr const char* treePage = "軟體選項";
    static constexpr const char* labelPage = "軟體標籤指定列印";
    static constexpr const char* itemList = "號";
    static constexpr const char* keyword = "輸入欲查詢軟體名稱中之關鍵字：";
    static constexpr const char* noMatch = "無該關鍵字所含軟體資產";
    static constexpr const char* nameColumn = "軟體名稱";
    static constexpr const char* content = "輸入軟體內容";
    static constexpr const char* voucher = "軟體增加單";
    static constexpr const char* attachments = "附        件";
    static constexpr const char* batchName = "軟體名稱";
    static constexpr const char* unit = "保管單位";
};

/// The movable register, as against the software.
template <class Register>
inline constexpr bool isMovableRegister = std::same_as<Register, Movables>;

}  // namespace vurevidi::movable
