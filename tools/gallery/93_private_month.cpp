#include "gallery.h"
#include "private/month_run.h"
#include "private/month_statements.h"

namespace vurevidi::test {
namespace {

/// A private school's month 0114/12 on a copy of the sample register, and the five statements printed from
/// it.
TEST_F(Gallery, PrivateMonth) {
    DataRoot school(privateSchoolCopy("private-month"));
    const worksheet::ChosenMonth december = worksheet::ChosenMonth::of("114", 12);
    const worksheet::Rows rows = private_school::computeMonth(school, december);
    using enum private_school::MonthStatement;
    for (const private_school::MonthStatement statement :
         {Balance, ChangeList, Summary, Allocation, Opening}) {
        print(*private_school::monthStatement(
            school, rows, {.statement = statement, .period = december.period, .today = december.period.end}));
    }
}

}  // namespace
}  // namespace vurevidi::test
