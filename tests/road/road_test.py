"""The built program in a real window, checked with readers that we did not write.

usage: road_test.py PROGRAM SAMPLE-REGISTER [TEST]
"""
import ctypes
import datetime
import functools
import os
import resource
import signal
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "window"))
import actions
from clerk import Clerk, run_on_own_display, wait_for

PROGRAM, SAMPLE_REGISTER = map(os.path.abspath, sys.argv[1:3])


def output_of(*command):
    return subprocess.run(command, check=True, capture_output=True).stdout


def files_below(folder):
    return {path: path.read_bytes() for path in folder.rglob("*") if path.is_file()}


class InScratchFolder(unittest.TestCase):
    def setUp(self):
        self.scratch = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.root = self.scratch / "data"
        self.root.mkdir()

    def columns(self, table, *fields):
        return [tuple(row[field] for field in fields) for row in actions.rows(self.root, table)]


class Road(InScratchFolder):
    def test_from_an_empty_folder_to_the_month_end(self):
        voucher = self.scratch / "voucher.pdf"
        with Clerk(PROGRAM, self.root) as clerk:
            clerk.log_in()
            clerk.click(actions.registration(clerk))
            clerk.click("回主畫面")

            clerk.click("增減移撥憑單")
            clerk.click("財產增加單")
            clerk.click("依「入帳日期」條件列印 ")
            clerk.type("開始日期", "01141001")
            clerk.type("結束日期", "01141031")
            clerk.click("開始列印")
            clerk.type("輸出檔案", f"{voucher}\n")
            clerk.click("回主畫面")

            clerk.click(actions.month_end(clerk))
            clerk.find("結存表")
            wait_for("the snapshot", (self.root / "old/新折舊.dbf").exists)
            clerk.click("回主畫面")
            clerk.leave()

        day = datetime.date(2025, 10, 15)
        self.assertEqual(self.columns("d1/a7", "INX", "序1", "序2", "數量"),
                         [(1, "00001", "00002", 2), (2, "00003", "00003", 1)])
        self.assertEqual(self.columns("d1/a10", "INX", "單價", "新日", "年限"), [(1, 33333, day, 4), (2, 33334, day, 4)])

        page = output_of("pdftotext", "-layout", voucher, "-").decode()
        for text in ("財產增加單", "個人電腦", "66,666", "33,334", "100,000"):
            self.assertIn(text, page)

        # Each keeps a residual of a fifth, 6,667. (66,666 - 13,334) / 48 is 1,111 a month and
        # (33,334 - 6,667) / 48 is 556, from November on.
        self.assertEqual(self.columns("old/新折舊", "金額", "殘值", "本月折舊", "累計折舊"),
                         [(66666, 13334, 1111, 2222), (33334, 6667, 556, 1112)])

        archives = sorted((self.root / "auto").iterdir())
        self.assertEqual([archive.name[2:] for archive in archives],
                         [f"reg_{folder}.rar" for folder in ("d1", "d2", "d3", "d4", "dbf", "old")])
        self.assertEqual(output_of("bsdtar", "-xOf", archives[0], "d1/a7.dbf"), (self.root / "d1/a7.dbf").read_bytes())


class Split(InScratchFolder):
    """Five computers at 28,700 元; the last two are transferred, and then the last is scrapped."""

    def test_every_part_keeps_the_transfer_and_the_remark(self):
        remark, voucher_number = "資訊教育設備更新", "115110101"
        voucher, cards = self.scratch / "transfer.pdf", self.scratch / "cards.pdf"
        with Clerk(PROGRAM, self.root) as clerk:
            clerk.log_in()
            clerk.click(actions.registration(clerk, 5, 143500, unit="總務處", remark=remark))
            clerk.click("回主畫面")
            clerk.click(actions.change(clerk, "移動", 4, 2, voucher=voucher_number, 移入單位="圖書館", 新保管人="王"))
            clerk.click("回主畫面")
            clerk.click(actions.change(clerk, "報廢", 5, 1, row=1))
            clerk.click("回主畫面")

            clerk.click("增減移撥憑單")
            clerk.click("財產移動單")
            clerk.click("依「編號」條件列印")
            clerk.type("起始編號", voucher_number)
            # Two copies, each offered a file of its own.
            clerk.click("不分聯")
            clerk.click("第三聯")
            clerk.click("開始列印")
            offered = [actions.print_to(clerk, voucher)]
            offered.append(actions.print_to(clerk, self.scratch / "second.pdf"))
            clerk.click("回主畫面")

            clerk.click("甲丙丁財產卡")
            clerk.click("甲式財產卡")
            clerk.click("含報廢")
            clerk.click("全部列印")
            clerk.click("開始列印")
            actions.print_to(clerk, cards)
            clerk.click("回主畫面")
            clerk.leave()

        self.assertEqual([Path(name).name for name in offered], ["財產移動單-第一聯.pdf", "財產移動單-第二聯.pdf"])
        today = datetime.date.today()
        moved = f"{today.year - 1911:03d}/{today.month:02d}/{today.day:02d}"
        self.assertEqual(self.columns("d1/a7", "序1", "序2", "使用", "原使", "移號", "MEMO"),
                         [("00001", "00003", "總務處", "", "", remark),
                          ("00004", "00004", "圖書館", "總務處", voucher_number, remark),
                          ("00005", "00005", "圖書館", "總務處", voucher_number, remark)])
        self.assertEqual(self.columns("d1/a8", "序1", "序2", "減因", "單價"), [("00005", "00005", "報廢", 28700)])

        # Both transferred computers, 2 × 28,700, although the second has been scrapped since.
        page = output_of("pdftotext", "-layout", voucher, "-").decode()
        for text in ("財產移動單", "00004", "00005", "57,400", "總務處", "圖書館"):
            self.assertIn(text, page)

        pages = output_of("pdftotext", "-layout", cards, "-").decode().split("\f")
        def card(serial):
            found = [page for page in pages if serial in page]
            self.assertTrue(found, serial)
            return found[0]
        scrapped = card("00005")
        self.assertIn("總務處", scrapped.split("原使用單位")[1])
        self.assertIn(moved, scrapped)
        for serial in ("00002", "00003", "00005"):
            self.assertIn(remark, card(serial))


class BadDisk(InScratchFolder):
    """A save, the month end with its exports, and both kinds of backup say why they fail and lose nothing."""

    def setUp(self):
        super().setUp()
        output_of(SAMPLE_REGISTER, self.root, "200")
        (self.scratch / "backup").mkdir()
        with Clerk(PROGRAM, self.root) as clerk:
            clerk.log_in()
            actions.choose_backup_folder(clerk, self.scratch / "backup")
            clerk.click(actions.backup(clerk))
            clerk.answer("完成!!")
            clerk.click("回主畫面")
            clerk.click(actions.month_end(clerk))
            clerk.find("結存表")
            clerk.click("回主畫面")
            clerk.leave()

    def fails_with(self, reason, **options):
        before = files_below(self.scratch)
        with Clerk(PROGRAM, self.root, **options) as clerk:
            clerk.log_in()
            sourced_registration = functools.partial(actions.registration, source="校務基金")
            for task in (sourced_registration, actions.month_end, actions.backup):
                clerk.click(task(clerk))
                clerk.answer(reason)
                clerk.click("回主畫面")
                # The entry that could not be saved is still there, and leaving asks about it.
                if task is sourced_registration:
                    clerk.answer("尚未存檔", "放棄")
            clerk.click("結束退出")
            clerk.answer(reason)
            self.assertEqual(clerk.process.wait(), 0)
        after = files_below(self.scratch)
        self.assertEqual([path for path in before | after if before.get(path) != after.get(path)], [])

    def test_full(self):
        def with_no_room():
            # Room for a small journal, but for no table to grow.
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (8192, 8192))

        self.fails_with("磁碟空間不足", preexec_fn=with_no_room, stderr=subprocess.DEVNULL, restore_signals=False)

    def test_read_only(self):
        def without_privileges():
            # Root stays root for the session bus, but the program may no longer override permissions.
            drop_capability, override_permissions = 24, 1
            if os.geteuid() == 0 and ctypes.CDLL(None).prctl(drop_capability, override_permissions, 0, 0, 0) != 0:
                raise OSError("cannot drop CAP_DAC_OVERRIDE")

        output_of("chmod", "-R", "a-w", self.scratch)
        self.addCleanup(output_of, "chmod", "-R", "u+w", self.scratch)
        self.fails_with("沒有存取權限", preexec_fn=without_privileges)


if __name__ == "__main__":
    run_on_own_display()
    unittest.main(argv=sys.argv[:1] + sys.argv[3:], warnings="ignore")
