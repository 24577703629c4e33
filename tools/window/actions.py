"""A clerk's usual tasks, from the main menu on. Those that save stop before their last click and return it."""
import dbfread

COMPUTER = "314010103"


def rows(folder, table):
    return list(dbfread.DBF(folder / f"{table}.dbf"))


def registration(clerk, quantity=3, total=100000, unit=None, remark=None, source=None):
    """Computers on 15 October 114: by default three for 100,000 元, which leaves a remainder. A register whose
    source list has entries needs one of them as `source`."""
    clerk.click("新增財產登錄")
    clerk.click("編號查詢")
    clerk.type("編號", COMPUTER + "\n")
    clerk.click("新增財產")
    clerk.type("數量", f"{quantity}\n")
    clerk.type("財產總價", f"{total}\n")
    clerk.type("新品日期", "01141015")
    # Not filled to its end, or the focus would go on to 方式, which stores its text when it is left.
    clerk.type("入帳日期", "1141015")
    if unit:
        clerk.type_beside("使用單位", unit + "\n")
    if remark:
        clerk.fill("備註說明", remark)
    if source:
        clerk.pick("來源區分", source)
    clerk.click("正確存檔")
    if total % quantity:
        clerk.answer("無法整除")
    clerk.sees("確認正確存檔??")
    return "確定"


def change(clerk, kind, first, quantity=1, row=0, voucher=None, **drop_downs):
    """Changes `quantity` serials from `first` on, of the holding in that row of the grid."""
    clerk.click("減損增減移動")
    clerk.type("編號", COMPUTER + "\n")
    clerk.press(*["Down"] * row, "Return")
    clerk.pick("異動項目", kind)
    clerk.type("異動序號", f"{first}\n")
    # The change quantity has the focus now; the holding's own 數量 box has the same caption.
    clerk.press("ctrl+a")
    clerk.type_here(f"{quantity}\n")
    if voucher:
        clerk.type("異動單號", voucher)
    for caption, text in drop_downs.items():
        clerk.type_beside(caption, text + "\n")
    clerk.click("正確存檔")
    clerk.sees("確認正確存檔??")
    return "確定"


def print_to(clerk, path):
    """Answers the printer dialog with a file, and gives the file's name that the dialog offered."""
    offered = clerk.text_in("輸出檔案")
    clerk.type("輸出檔案", f"{path}\n")
    return offered


def posting(clerk, folder):
    """Scraps the first computer of the first holding that is still there."""
    def serials(table):
        return {row["序1"] for row in rows(folder, table) if row["編號"] == COMPUTER}

    clerk.click("減損增減移動")
    clerk.type("編號", COMPUTER + "\n")
    clerk.press("Return")
    clerk.pick("異動項目", "報廢")
    clerk.type("異動序號", min(serials("d1/a7") - serials("d1/a8")) + "\n")
    clerk.click("正確存檔")
    clerk.sees("確認正確存檔??")
    return "確定"


def month_end(clerk):
    clerk.click("每月折舊報表")
    clerk.click("1")
    clerk.type("年別：", "114\n")
    clerk.pick("月份：", "12")
    return "個別財產折舊計算"


def choose_backup_folder(clerk, folder):
    clerk.click("查詢批次備份")
    clerk.click("備份路徑設定")
    clerk.choose_file(folder)
    clerk.click("回主畫面")


def backup(clerk):
    clerk.click("查詢批次備份")
    clerk.click("財產檔案備份作業")
    return "確認執行"


def restore(clerk):
    clerk.click("查詢批次備份")
    clerk.click("財產檔案還原作業")
    return "確認執行"
