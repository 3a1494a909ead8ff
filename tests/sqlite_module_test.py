"""The SQLite extension through Python's sqlite3 module: loaded as a program
loads it, values in Python's types, errors as sqlite3's exceptions, and every
day of the calendar and of the holidays' years against the core's answers.

  python3 tests/sqlite_module_test.py EXTENSION EXPECTED

EXTENSION is the extension's path without .so (build/sqlite/nongli),
EXPECTED the program that writes the core's answers (sql_expected).  Exits 77
(skipped) when this Python's sqlite3 cannot load extensions.
"""
import datetime
import sqlite3
import subprocess
import sys
import unittest

EXTENSION = ""
EXPECTED = ""


def connect():
    connection = sqlite3.connect(":memory:")
    connection.enable_load_extension(True)
    connection.load_extension(EXTENSION)
    connection.enable_load_extension(False)
    return connection


class SqliteModuleTest(unittest.TestCase):
    def setUp(self):
        self.db = connect()

    def tearDown(self):
        self.db.close()

    def one(self, sql, *parameters):
        return self.db.execute(sql, parameters).fetchone()[0]

    def test_known_days(self):
        # The Spring Festival of 2024 and its eve, 立春 of 2024, the leap 2nd
        # month of 2023.
        cases = [
            ("nongli_lunar", "2024-02-10", "2024-01-01"),
            ("nongli_festival", "2024-02-10", "春节"),
            ("nongli_festival", "2024-02-09", "除夕"),
            ("nongli_term", "2024-02-04", "立春"),
            ("nongli_gregorian", "2023-闰02-01", "2023-03-22"),
            ("nongli_lunar", "2023-03-22", "2023-闰02-01"),
            ("nongli_lunar_name", "2024-02-10", "甲辰年正月初一"),
            ("nongli_lunar_name", "2023-03-22", "癸卯年闰二月初一"),
        ]
        for function, argument, answer in cases:
            with self.subTest(function=function, argument=argument):
                self.assertEqual(self.one(f"SELECT {function}(?)", argument), answer)

    def test_python_dates_as_parameters(self):
        # A Python date goes in as its ISO text and comes back through fromisoformat.
        day = datetime.date(2024, 2, 10)
        self.assertEqual(self.one("SELECT nongli_lunar(?)", day.isoformat()), "2024-01-01")
        self.assertEqual(
            datetime.date.fromisoformat(self.one("SELECT nongli_gregorian('2024-01-01')")), day)

    def test_null_in_and_out(self):
        for sql, argument in [
            ("SELECT nongli_lunar(?)", None),
            ("SELECT nongli_gregorian(?)", None),
            ("SELECT nongli_lunar(?)", "1899-12-31"),
            ("SELECT nongli_lunar(?)", "2201-01-01"),
            ("SELECT nongli_lunar_name(?)", None),
            ("SELECT nongli_lunar_name(?)", "1899-12-31"),
            ("SELECT nongli_gregorian(?)", "2025-闰05-01"),
            ("SELECT nongli_gregorian(?)", "2024-01-30"),
            ("SELECT nongli_term(?)", "2024-02-05"),
            ("SELECT nongli_festival(?)", "2024-02-11"),
        ]:
            with self.subTest(sql=sql, argument=argument):
                self.assertIsNone(self.one(sql, argument))

    def test_malformed_text_raises_naming_it(self):
        cases = [
            ("nongli_lunar", "2024-13-01",
             "nongli_lunar: '2024-13-01' is not a date written YYYY-MM-DD"),
            ("nongli_lunar", 20240210,
             "nongli_lunar: '20240210' is not a date written YYYY-MM-DD"),
            ("nongli_gregorian", "2023-L2-31",
             "nongli_gregorian: '2023-L2-31' is not a lunar date written YYYY-MM-DD "
             "(a leap month YYYY-闰MM-DD)"),
        ]
        for function, argument, message in cases:
            with self.subTest(function=function, argument=argument):
                with self.assertRaises(sqlite3.OperationalError) as raised:
                    self.one(f"SELECT {function}(?)", argument)
                self.assertEqual(str(raised.exception), message)

    def test_every_day_against_the_core(self):
        want = subprocess.run([EXPECTED], capture_output=True, check=True, text=True).stdout
        rows = self.db.execute("""
            WITH RECURSIVE days(d) AS (
              SELECT '1900-01-01' UNION ALL
              SELECT date(d, '+1 day') FROM days WHERE d < '2200-12-31')
            SELECT d, nongli_lunar(d), nongli_gregorian(nongli_lunar(d)), nongli_term(d),
                   nongli_festival(d), nongli_lunar_name(d)
            FROM days""").fetchall()
        got = "".join("|".join("\\N" if v is None else v for v in row) + "\n" for row in rows)
        self.assertEqual(len(rows), 109938)
        self.assertTrue(got == want, "the answers differ from the core's")

    def test_holidays_by_the_notices(self):
        # 2025-01-26, a Sunday, was worked for 春节; 2025-01-28, 除夕, was a
        # day off of 春节, which lasted to 02-04; 2024's 国庆节 ran from 10-01
        # to 10-07; 2024 had 251 working days.  Python's types: int, str, None.
        cases = [
            ("SELECT nongli_is_workday(?)", ("2025-01-26",), 1),
            ("SELECT nongli_is_workday(?)", ("2025-01-28",), 0),
            ("SELECT nongli_holiday(?)", ("2025-01-28",), "春节"),
            ("SELECT nongli_holiday(?)", ("2024-10-01",), "国庆节"),
            ("SELECT nongli_holiday(?)", ("2025-01-26",), None),
            ("SELECT nongli_next_workday(?)", ("2025-01-27",), "2025-02-05"),
            ("SELECT nongli_workdays_between(?, ?)", ("2024-01-01", "2025-01-01"), 251),
            ("SELECT nongli_workdays_between(?, ?)", ("2025-01-01", "2024-01-01"), -251),
            # Beyond the data: NULL, not the weekday's guess.
            ("SELECT nongli_is_workday(?)", ("2100-06-01",), None),
            ("SELECT nongli_next_workday(?)", ("2100-06-01",), None),
            ("SELECT nongli_workdays_between(?, ?)", ("2024-01-01", "2100-06-01"), None),
        ]
        for sql, arguments, answer in cases:
            with self.subTest(sql=sql, arguments=arguments):
                got = self.one(sql, *arguments)
                self.assertEqual(got, answer)
                self.assertIs(type(got), type(answer))
        with self.assertRaises(sqlite3.OperationalError) as raised:
            self.one("SELECT nongli_workdays_between(?, ?)", "2024-01-01", "2024")
        self.assertEqual(str(raised.exception),
                         "nongli_workdays_between: '2024' is not a date written YYYY-MM-DD")

    def test_every_holiday_day_against_the_core(self):
        want = subprocess.run([EXPECTED, "holidays"], capture_output=True, check=True,
                              text=True).stdout
        first, last = want.split("|", 1)[0], want.rsplit("\n", 2)[-2].split("|", 1)[0]
        rows = self.db.execute("""
            WITH RECURSIVE days(d) AS (
              SELECT ? UNION ALL SELECT date(d, '+1 day') FROM days WHERE d < ?)
            SELECT d, nongli_is_workday(d), nongli_holiday(d), nongli_next_workday(d),
                   nongli_workdays_between(d, date(d, '+7 days')),
                   nongli_workdays_between(date(d, '+40 days'), d)
            FROM days""", (first, last)).fetchall()
        got = "".join("|".join("\\N" if v is None else str(v) for v in row) + "\n"
                      for row in rows)
        self.assertGreater(len(rows), 365 * 20)
        self.assertTrue(got == want, "the answers differ from the core's")

    def test_an_index_on_the_lunar_date_is_used(self):
        self.db.execute("CREATE TABLE orders(day TEXT)")
        self.db.executemany("INSERT INTO orders VALUES (?)",
                            [("2024-02-09",), ("2024-02-10",), ("2024-03-10",)])
        self.db.execute("CREATE INDEX orders_lunar ON orders(nongli_lunar(day))")
        plan = self.db.execute("EXPLAIN QUERY PLAN SELECT day FROM orders "
                               "WHERE nongli_lunar(day) >= '2024-01-01'").fetchall()
        self.assertIn("USING INDEX orders_lunar", " ".join(row[-1] for row in plan))
        self.assertEqual(
            self.db.execute("SELECT day FROM orders WHERE nongli_lunar(day) >= '2024-01-01' "
                            "ORDER BY nongli_lunar(day)").fetchall(),
            [("2024-02-10",), ("2024-03-10",)])


def main():
    global EXTENSION, EXPECTED
    EXTENSION, EXPECTED = sys.argv[1], sys.argv[2]
    if not hasattr(sqlite3.Connection, "enable_load_extension"):
        print(f"{sys.executable}'s sqlite3 cannot load extensions: skipped")
        return 77
    program = unittest.main(argv=[sys.argv[0], "-v"], exit=False)
    return 0 if program.result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
