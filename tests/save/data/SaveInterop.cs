// The save records as [Serializable] classes for the reference serializer (BinaryFormatter),
// with the same names and the same members in the same order as the game's records.
// Compile as Assembly-CSharp.exe so that the assembly name matches the library name the game
// writes.
//
//   mono Assembly-CSharp.exe write DIR   writes DIR/<case>.bytes and DIR/<case>.txt for a set
//                                        of records with varied values
//   mono Assembly-CSharp.exe dump DIR    reads every DIR/*.bytes written by the game and writes
//                                        DIR/<name>.mono.txt (the fields) and
//                                        DIR/<name>.mono.bytes (the record serialised again)
//
// The .txt files hold one line per member in file order: name=value, with ints in decimal,
// bools as true/false, strings in double quotes, arrays as [a,b,c] and null as null.
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[Serializable]
public class SystemSaveData {
  public int mNcmbUuid1;
  public int mNcmbUuid2;
  public int mPenaltyLevel;
  public bool mReviewRequestFlg;
  public int mLanguage;
  public string mPlayerName;
  public int mTotalPlayTime;
  public int mTotalRevivalNum;
  public int mTotalDeathNum;
  public int mTotalClearNum;
  public int mKingsCoinHigh;
  public int mKingsCoinLow;
  public int mCurrentSaveIndex;
  public int mMaxSaveNum;
  public int mBgmVolume;
  public int mSeVolume;
  public int mInputCenter;
  public bool mTaxiAdFlg;
  public bool mMonsterInfoMiniFlg;
  public int[] mKillNumArray;
  public int[] mWeaponBuyNumArray;
  public int[] mShieldBuyNumArray;
  public int mOptMonsterInfo;
  public int mOptAutoMove;
  public int mOptShopUi;
  public int mOptDisplayEffect;
}

[Serializable]
public class PlayerSaveData {
  public int mRandomSeed;
  public int mStageBgmId;
  public int mPrevEnterDir;
  public int mMoveDistance;
  public int mCurrentFloor;
  public int mMaxFloor;
  public int mKillNum;
  public int mDeathNum;
  public int mJobChangeNum;
  public int mPlayTime;
  public int mClearTime;
  public int mCoinNum;
  public int mAutoPointNum;
  public int[] mAutoPointArray;
  public int mLevel;
  public int mCurrentExp;
  public int mNextLevelExp;
  public int mHpNow;
  public int mHpMax;
  public int mStPtFree;
  public int mStPtStr;
  public int mStPtVit;
  public int mStPtInt;
  public int mStPtSpd;
  public int mStPtLuk;
  public int mJobId;
  public int mWeaponId;
  public int mShieldId;
  public int mAttackRatio;
  public int mGuardRatio;
  public int mMagicRatio;
  public int mPetId;
  public int mPetLevel;
  public int mPetCount;
}

[Serializable]
public class RecordSaveData {
  public int[] mSaveTimeArray;
  public int[] mSaveFloorNowArray;
  public int[] mSaveFloorMaxArray;
  public int[] mSaveLevelArray;
  public int[] mSaveJobChangeNumArray;
  public int[] mSaveJobArray;
  public int[] mSaveWeaponArray;
  public int[] mSaveShieldArray;
  public int[] mSavePetArray;
  public int[] mJobClearTimeArray;
  public int[] mJobMaxFloorArray;
}

public static class SaveInterop {
  static readonly UTF8Encoding Utf8 = new UTF8Encoding(false);

  static string Dump(object o) {
    var sb = new StringBuilder();
    sb.Append("class=").Append(o.GetType().FullName).Append('\n');
    foreach (MemberInfo m in FormatterServices.GetSerializableMembers(o.GetType())) {
      var f = (FieldInfo)m;
      object v = f.GetValue(o);
      sb.Append(f.Name).Append('=');
      if (v == null) {
        sb.Append("null");
      } else if (v is int) {
        sb.Append(((int)v).ToString(CultureInfo.InvariantCulture));
      } else if (v is bool) {
        sb.Append((bool)v ? "true" : "false");
      } else if (v is string) {
        sb.Append('"').Append((string)v).Append('"');
      } else if (v is int[]) {
        var a = (int[])v;
        sb.Append('[');
        for (int i = 0; i < a.Length; ++i) {
          if (i > 0) sb.Append(',');
          sb.Append(a[i].ToString(CultureInfo.InvariantCulture));
        }
        sb.Append(']');
      } else {
        throw new InvalidDataException("unexpected member type " + v.GetType());
      }
      sb.Append('\n');
    }
    return sb.ToString();
  }

  // Deterministic values that use the whole Int32 range.
  static uint sState = 12345;
  static int Next() {
    sState = sState * 1103515245u + 12345u;
    uint hi = sState >> 16;
    sState = sState * 1103515245u + 12345u;
    return unchecked((int)((hi << 16) | (sState >> 16)));
  }
  static int[] Values(int n) {
    var a = new int[n];
    for (int i = 0; i < n; ++i) a[i] = (i % 3 == 0) ? Next() : Next() % 1000;
    if (n > 1) { a[0] = int.MinValue; a[n - 1] = int.MaxValue; }
    return a;
  }
  static void FillInts(object o) {
    foreach (FieldInfo f in o.GetType().GetFields()) {
      if (f.FieldType == typeof(int)) f.SetValue(o, Next());
      if (f.FieldType == typeof(bool)) f.SetValue(o, (Next() & 1) == 1);
    }
  }

  static SystemSaveData System(int[] kill, int[] weapon, int[] shield, string name) {
    var s = new SystemSaveData();
    FillInts(s);
    s.mReviewRequestFlg = true;
    s.mTaxiAdFlg = false;
    s.mMonsterInfoMiniFlg = true;
    s.mPlayerName = name;
    s.mKillNumArray = kill;
    s.mWeaponBuyNumArray = weapon;
    s.mShieldBuyNumArray = shield;
    return s;
  }

  static PlayerSaveData Player(int[] auto) {
    var p = new PlayerSaveData();
    FillInts(p);
    p.mAutoPointArray = auto;
    return p;
  }

  static RecordSaveData Record(int slots, int jobs) {
    var r = new RecordSaveData();
    foreach (FieldInfo f in r.GetType().GetFields()) {
      bool job = f.Name.StartsWith("mJob");
      int n = job ? jobs : slots;
      f.SetValue(r, n < 0 ? null : Values(n));
    }
    return r;
  }

  static void Write(string dir) {
    var cases = new List<KeyValuePair<string, object>>();
    var fresh = new SystemSaveData { mPlayerName = "Player", mMaxSaveNum = 1, mBgmVolume = 50, mSeVolume = 50, mInputCenter = 50 };
    cases.Add(new KeyValuePair<string, object>("system_fresh", fresh));
    cases.Add(new KeyValuePair<string, object>("system_full_ja", System(Values(182), Values(104), Values(57), "ふわとこゆうしゃ")));
    cases.Add(new KeyValuePair<string, object>("system_old_tables", System(Values(150), Values(100), Values(50), "")));
    cases.Add(new KeyValuePair<string, object>("system_short", System(new int[0], Values(1), null, null)));
    cases.Add(new KeyValuePair<string, object>("system_kana", System(null, Values(104), Values(2), "ｿｰﾄﾞﾏﾝ \"Ünï\" 🐉")));
    cases.Add(new KeyValuePair<string, object>("player_null_auto", Player(null)));
    cases.Add(new KeyValuePair<string, object>("player_auto5", Player(Values(5))));
    cases.Add(new KeyValuePair<string, object>("player_auto3", Player(Values(3))));
    cases.Add(new KeyValuePair<string, object>("player_auto0", Player(new int[0])));
    cases.Add(new KeyValuePair<string, object>("record_null", Record(-1, -1)));
    cases.Add(new KeyValuePair<string, object>("record_slot0", Record(1, 21)));
    cases.Add(new KeyValuePair<string, object>("record_all_slots", Record(20, 21)));
    cases.Add(new KeyValuePair<string, object>("record_old_jobs", Record(5, 20)));
    cases.Add(new KeyValuePair<string, object>("record_no_jobs", Record(8, -1)));
    for (int n = 1; n <= 20; ++n) cases.Add(new KeyValuePair<string, object>("record_slots" + n, Record(n, 21)));
    // One array object behind several members: written once, referred to again.
    var shared = Record(3, 21);
    shared.mSaveFloorNowArray = shared.mSaveTimeArray;
    shared.mSavePetArray = shared.mSaveTimeArray;
    shared.mJobMaxFloorArray = shared.mJobClearTimeArray;
    cases.Add(new KeyValuePair<string, object>("record_shared_arrays", shared));

    var formatter = new BinaryFormatter();
    foreach (var c in cases) {
      using (var s = File.Create(Path.Combine(dir, c.Key + ".bytes"))) formatter.Serialize(s, c.Value);
      File.WriteAllText(Path.Combine(dir, c.Key + ".txt"), Dump(c.Value), Utf8);
    }
  }

  static void DumpAll(string dir) {
    var formatter = new BinaryFormatter();
    foreach (string path in Directory.GetFiles(dir, "*.bytes")) {
      if (path.EndsWith(".mono.bytes")) continue;
      string stem = path.Substring(0, path.Length - ".bytes".Length);
      try {
        object o;
        using (var s = File.OpenRead(path)) o = formatter.Deserialize(s);
        File.WriteAllText(stem + ".mono.txt", Dump(o), Utf8);
        using (var s = File.Create(stem + ".mono.bytes")) formatter.Serialize(s, o);
      } catch (Exception e) {
        File.WriteAllText(stem + ".mono.txt", "error: " + e.GetType().Name + ": " + e.Message + "\n", Utf8);
      }
    }
  }

  public static int Main(string[] args) {
    if (args.Length == 2 && args[0] == "write") { Write(args[1]); return 0; }
    if (args.Length == 2 && args[0] == "dump") { DumpAll(args[1]); return 0; }
    Console.Error.WriteLine("usage: write DIR | dump DIR");
    return 2;
  }
}
