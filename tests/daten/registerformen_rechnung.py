#!/usr/bin/env python3
# How the column "erwartet" of registerformen.tsv was worked out: each row's
# day as a formula over the feast days of Grotefend's handbook (written down
# here by hand, not read from data/tabellen/) and Easter by the
# Meeus/Jones/Butcher (Gregorian) and Meeus (Julian) rules, with Julian Day
# numbers as in tests/unabhaengig.h. The tests do not run it; it prints the
# rows below the file's header:
#   python3 tests/daten/registerformen_rechnung.py
# F(m,d) a fixed day, O(n) Easter + n days, nach(w,x)/vor(w,x) the weekday w
# (0 Sunday) strictly after/before x, trin(n)/epi(n)/adv(n) the n-th Sunday
# after Trinity/after Epiphany/of Advent, mat() St Matthias (25.2. in leap
# years), Z/E/V/N a period (BET), about, before, after; "REF reason" refused.
# the formulas divide as C does, truncating towards zero
def td(a,b): return int(a/b) if a*b<0 else a//b
def jd_g(y,m,d):
    q=td(m-14,12); return (1461*(y+4800+q))//4+(367*(m-2-12*q))//12-(3*((y+4900+q)//100))//4+d-32075
def jd_j(y,m,d): return 367*y-(7*(y+5001+td(m-9,7)))//4+(275*m)//9+d+1729777
def fromjd(J,jul):
    a=J
    if not jul:
        alpha=(4*J-7468865)//146097; a=J+1+alpha-alpha//4
    b=a+1524; c=(20*b-2442)//7305; d=(1461*c)//4; e=((b-d)*10000)//306001
    tag=b-d-(306001*e)//10000; mon=e-1 if e<14 else e-13; jahr=c-4716 if mon>2 else c-4715
    return (jahr,mon,tag)
def easter(y,jul):
    if jul:
        a,b,c=y%4,y%7,y%19; d=(19*c+15)%30; e=(2*a+4*b-d+34)%7; return ((d+e+114)//31,(d+e+114)%31+1)
    a=y%19;b=y//100;c=y%100;d=b//4;e=b%4;f=(b+8)//25;g=(b-f+1)//3;h=(19*a+b-d-g+15)%30;i=c//4;k=c%4
    l=(32+2*e+2*i-h-k)%7;m=(a+11*h+22*l)//451; return ((h+l-7*m+114)//31,(h+l-7*m+114)%31+1)
wd=lambda J:(J+1)%7
class C:
    def __init__(s,y,jul): s.y=y; s.jul=jul
    def jd(s,m,d,y=None): return (jd_j if s.jul else jd_g)(s.y if y is None else y,m,d)
def leap(y,jul): return y%4==0 if jul else (y%4==0 and y%100!=0) or y%400==0
def run(rows):
    out=[]
    for r in rows:
        phrase,y,cal,spec,src=r
        jul = cal=='j'; c=C(y,jul)
        F=lambda m,d: c.jd(m,d)
        em,ed=easter(y,jul); E0=c.jd(em,ed)
        O=lambda n: E0+n
        def nach(w,x):
            k=x+1
            while wd(k)!=w: k+=1
            return k
        def vor(w,x):
            k=x-1
            while wd(k)!=w: k-=1
            return k
        def epi(n): return nach(0,F(1,6))+7*(n-1)
        def trin(n): return O(56+7*n)
        def adv(n): return nach(0,F(11,26))+7*(n-1)
        def mat(): return F(2,25) if leap(y,jul) else F(2,24)
        fmt=lambda J: "%d.%d.%d"%tuple(reversed(fromjd(J,jul)))
        if spec.startswith('REF'):
            exp='abgelehnt: '+spec[4:]
        else:
            v=eval(spec)
            if isinstance(v,tuple):
                k=v[0]
                if k=='Z': exp='Z '+fmt(v[1])+'-'+fmt(v[2])
                else: exp=k+' '+fmt(v[1])
            else: exp=fmt(v)
        out.append('\t'.join([phrase,str(y),cal,exp,src]))
    return out
Z=lambda a,b:('Z',a,b); E=lambda a:('E',a); V=lambda a:('V',a); N=lambda a:('N',a)
G='Grotefend, Heiligenverzeichnis: '
GG='Grotefend, Glossar: '
MR='Missale Romanum 1570, '
LA='lutherische Agende (Introitus nach Trinitatis, wie im Mittelalter gezählt); Grotefend, Glossar: '
R=[
# --- Latin charters, regest style
("feria secunda post festum beati Jacobi apostoli",1420,'j',"nach(1,F(7,25))",G+"Jacobus 25.7."),
("in vigilia assumptionis beate Marie virginis",1396,'j',"F(8,14)",G+"Assumptio Mariae 15.7., vigilia der Vortag".replace('15.7','15.8')),
("crastino beati Martini episcopi",1388,'j',"F(11,12)",G+"Martinus 11.11.; "+GG+"crastinum"),
("dominica post octavas pasche",1412,'j',"O(14)",GG+"octava paschae = Quasimodogeniti, der Sonntag danach"),
("sabbato ante Letare",1455,'j',"vor(6,O(-21))",GG+"Laetare"),
("in octava epiphanie",1460,'j',"F(1,13)",G+"Epiphania 6.1., octava +7"),
("in die beati Laurencii martiris",1401,'j',"F(8,10)",G+"Laurentius 10.8."),
("in festo sancti Michahelis archangeli",1433,'j',"F(9,29)",G+"Michael 29.9."),
("in crastino omnium sanctorum",1390,'j',"F(11,2)",G+"Omnes sancti 1.11."),
("in vigilia nativitatis Domini",1444,'j',"F(12,24)",G+"Nativitas domini 25.12."),
("feria tercia post dominicam Reminiscere",1470,'j',"nach(2,O(-35))",GG+"feria tertia, Reminiscere"),
("feria sexta ante dominicam Palmarum",1480,'j',"vor(5,O(-7))",GG+"Palmarum"),
("in die sancti Viti martiris",1412,'j',"F(6,15)",G+"Vitus 15.6."),
("in vigilia Penthecostes",1422,'j',"O(48)",GG+"vigilia pentecostes"),
("in octava Penthecostes",1423,'j',"O(56)",GG+"octava pentecostes = Trinitatis"),
("dominica Invocavit",1431,'j',"O(-42)",GG+"Invocavit"),
("dominica qua cantatur Reminiscere",1475,'j',"O(-35)",GG+"Reminiscere"),
("dominica qua cantatur Oculi mei semper",1450,'j',"O(-28)",GG+"Oculi"),
("dominica Misericordia Domini",1490,'j',"O(14)",GG+"Misericordia domini"),
("dominica Jubilate",1491,'j',"O(21)",GG+"Jubilate"),
("dominica Cantate",1492,'j',"O(28)",GG+"Cantate"),
("in die ascensionis Domini",1409,'j',"O(39)",GG+"ascensio domini"),
("in die corporis Christi",1465,'j',"O(60)",GG+"corpus Christi"),
("feria quinta post festum corporis Christi",1466,'j',"nach(4,O(60))",GG+"corpus Christi"),
("in festo sancte Trinitatis",1467,'j',"O(56)",GG+"Trinitas"),
("dominica prima post festum Trinitatis",1415,'j',"trin(1)",GG+"Trinitas"),
("dominica infra octavam corporis Christi",1471,'j',"O(63)",GG+"corpus Christi, infra octavam"),
("in die cinerum",1480,'j',"O(-46)",GG+"dies cinerum"),
("in cena domini",1470,'j',"O(-3)",GG+"coena domini"),
("in die parasceves",1466,'j',"O(-2)",GG+"parasceve"),
("in sabbato sancto",1467,'j',"O(-1)",GG+"sabbatum sanctum"),
("feria secunda pasce",1468,'j',"O(1)",GG+"feria secunda paschae"),
("feria tercia penthecostes",1469,'j',"O(51)",GG+"feria tertia pentecostes"),
("in die sancti Johannis baptiste",1410,'j',"F(6,24)",G+"Johannes baptista 24.6."),
("in decollatione sancti Johannis baptiste",1411,'j',"F(8,29)",G+"decollatio Johannis 29.8."),
("in die nativitatis beate Marie virginis",1413,'j',"F(9,8)",G+"nativitas Mariae 8.9."),
("in festo purificacionis beate Marie",1414,'j',"F(2,2)",G+"purificatio Mariae 2.2."),
("in annunciacione beate Marie",1416,'j',"F(3,25)",G+"annuntiatio Mariae 25.3."),
("in die visitacionis Marie",1417,'j',"F(7,2)",G+"visitatio Mariae 2.7."),
("in conceptione beate Marie virginis",1418,'j',"F(12,8)",G+"conceptio Mariae 8.12."),
("in die sanctorum Petri et Pauli apostolorum",1419,'j',"F(6,29)",G+"Petrus et Paulus 29.6."),
("ad vincula Petri",1421,'j',"F(8,1)",G+"Petri ad vincula 1.8."),
("in cathedra Petri",1424,'j',"F(2,22)",G+"cathedra Petri 22.2."),
("in die sancti Georii martiris",1425,'j',"F(4,23)",G+"Georgius 23.4."),
("in festo sancti Galli",1426,'j',"F(10,16)",G+"Gallus 16.10."),
("in die undecim milium virginum",1427,'j',"F(10,21)",G+"undecim milia virginum 21.10."),
("in die sanctorum Symonis et Jude",1428,'j',"F(10,28)",G+"Simon et Judas 28.10."),
("in die sancti Andree apostoli",1429,'j',"F(11,30)",G+"Andreas 30.11."),
("in die beate Katherine virginis",1430,'j',"F(11,25)",G+"Katharina 25.11."),
("in festo sancti Nicolai episcopi",1432,'j',"F(12,6)",G+"Nicolaus 6.12."),
("in die sancte Lucie virginis",1434,'j',"F(12,13)",G+"Lucia 13.12."),
("in die beati Thome apostoli",1435,'j',"F(12,21)",G+"Thomas apostolus 21.12."),
("in die sancti Stephani prothomartiris",1437,'j',"F(12,26)",G+"Stephanus 26.12."),
("in die innocentum",1438,'j',"F(12,28)",G+"innocentes 28.12."),
("in circumcisione Domini",1439,'j',"F(1,1)",G+"circumcisio domini 1.1."),
("in die conversionis sancti Pauli",1442,'j',"F(1,25)",G+"conversio Pauli 25.1."),
("in festo beati Mathie apostoli",1401,'j',"mat()",G+"Matthias 24.2., im Schaltjahr 25.2."),
("in die sancti Mathie apostoli",1404,'j',"mat()",G+"Matthias im Schaltjahr 25.2."),
("in die Gregorii pape",1443,'j',"F(3,12)",G+"Gregorius papa 12.3."),
("in die sancte Gerdrudis virginis",1445,'j',"F(3,17)",G+"Gertrudis 17.3."),
("in die sancti Marci ewangeliste",1446,'j',"F(4,25)",G+"Marcus evangelista 25.4."),
("in die sanctorum Philippi et Jacobi",1448,'j',"F(5,1)",G+"Philippus et Jacobus 1.5."),
("in invencione sancte crucis",1449,'j',"F(5,3)",G+"inventio crucis 3.5."),
("in exaltacione sancte crucis",1451,'j',"F(9,14)",G+"exaltatio crucis 14.9."),
("in die sancti Urbani pape",1453,'j',"F(5,25)",G+"Urbanus 25.5."),
("in die sancte Margarete virginis",1454,'j',"F(7,13)",G+"Margaretha 13.7. (in deutschen Bistümern)"),
("in die beate Marie Magdalene",1456,'j',"F(7,22)",G+"Maria Magdalena 22.7."),
("in die sancte Anne",1457,'j',"F(7,26)",G+"Anna 26.7."),
("in die sancti Bartholomei apostoli",1459,'j',"F(8,24)",G+"Bartholomaeus 24.8."),
("in die sancti Egidii abbatis",1461,'j',"F(9,1)",G+"Aegidius 1.9."),
("in die sancti Mathei apostoli et ewangeliste",1462,'j',"F(9,21)",G+"Matthaeus 21.9."),
("in die sancti Mauricii",1463,'j',"F(9,22)",G+"Mauritius 22.9."),
("in die sancti Dionysii",1464,'j',"F(10,9)",G+"Dionysius 9.10."),
("in die sancti Luce ewangeliste",1472,'j',"F(10,18)",G+"Lucas 18.10."),
("in die omnium animarum",1473,'j',"F(11,2)",G+"commemoratio animarum 2.11."),
("in die sancte Elyzabeth",1474,'j',"F(11,19)",G+"Elisabeth 19.11."),
("in die sancte Cecilie virginis",1476,'j',"F(11,22)",G+"Caecilia 22.11."),
("feria secunda proxima post festum beati Martini",1477,'j',"nach(1,F(11,11))",G+"Martinus 11.11."),
("feria sexta proxima ante festum Pentecostes",1478,'j',"vor(5,O(49))",GG+"pentecoste"),
("sabbato quatuor temporum post Penthecosten",1479,'j',"O(55)",GG+"quatuor tempora (Mittwoch, Freitag, Samstag nach Pfingsten)"),
("feria secunda post octavam Pentecostes",1412,'j',"O(57)",GG+"octava pentecostes = Trinitatis, der Montag danach"),
("in octava beati Martini",1481,'j',"F(11,18)",G+"Martinus 11.11., octava +7"),
("feria secunda post octavam epiphanie",1482,'j',"nach(1,F(1,13))",G+"Epiphania 6.1., octava 13.1."),
("dominica post octavam epiphanie",1483,'j',"nach(0,F(1,13))",G+"octava epiphaniae 13.1."),
("in octava sancti Johannis baptiste",1484,'j',"F(7,1)",G+"Johannes baptista 24.6., octava +7"),
("in vigilia beati Andree apostoli",1485,'j',"F(11,29)",G+"Andreas 30.11."),
("in profesto sancti Laurencii",1487,'j',"F(8,9)",GG+"profestum; Laurentius 10.8."),
("postridie Epiphanie",1488,'j',"F(1,7)",GG+"postridie"),
# --- introits of the Sundays after Trinity and Epiphany
("dominica Domine in tua misericordia",1418,'j',"trin(1)",LA+"Domine in tua misericordia"),
("dominica qua cantatur Factus est dominus",1425,'j',"trin(2)",LA+"Factus est dominus"),
("dominica Respice in me",1430,'j',"trin(3)",LA+"Respice in me"),
("dominica Dominus illuminatio mea",1436,'j',"trin(4)",LA+"Dominus illuminatio"),
("dominica Dominus fortitudo",1441,'j',"trin(6)",LA+"Dominus fortitudo"),
("dominica Omnes gentes",1447,'j',"trin(7)",LA+"Omnes gentes"),
("dominica Suscepimus deus",1452,'j',"trin(8)",LA+"Suscepimus (auch Introitus von Mariä Reinigung)"),
("dominica Ecce deus adiuvat",1458,'j',"trin(9)",LA+"Ecce deus"),
("dominica Cum clamarem",1463,'j',"trin(10)",LA+"Cum clamarem"),
("dominica Deus in loco sancto",1469,'j',"trin(11)",LA+"Deus in loco"),
("dominica Deus in adiutorium",1474,'j',"trin(12)",LA+"Deus in adjutorium"),
("dominica Respice domine",1478,'j',"trin(13)",LA+"Respice domine"),
("dominica Protector noster",1483,'j',"trin(14)",LA+"Protector noster"),
("dominica Inclina domine aurem tuam",1486,'j',"trin(15)",LA+"Inclina domine"),
("dominica Miserere mihi domine",1491,'j',"trin(16)",LA+"Miserere mihi domine"),
("dominica Justus es domine",1494,'j',"trin(17)",LA+"Justus es domine"),
("dominica Da pacem",1497,'j',"trin(18)",LA+"Da pacem"),
("dominica Salus populi",1502,'j',"trin(19)",LA+"Salus populi"),
("dominica Omnia que fecisti",1505,'j',"trin(20)",LA+"Omnia quae fecisti"),
("dominica In voluntate tua",1508,'j',"trin(21)",LA+"In voluntate tua"),
("dominica Si iniquitates",1511,'j',"trin(22)",LA+"Si iniquitates"),
("dominica Dicit dominus",1514,'j',"REF der 23. Sonntag nach Trinitatis und jeder spätere singt Dicit dominus",MR+"Dominica XXIII et XXIV post Pentecosten"),
("dominica Adorate deum",1436,'j',"REF der 3. bis 6. Sonntag nach Epiphanias singen Adorate deum",MR+"Dominica III-VI post Epiphaniam"),
("Exaudi domine",1440,'j',"REF Sonntag nach Himmelfahrt (Exaudi) oder 5. Sonntag nach Trinitatis",MR+"Dominica infra octavam Ascensionis und Dominica V post Pentecosten"),
("dominica Omnis terra",1440,'j',"epi(2)",MR+"Dominica II post Epiphaniam"),
("dominica In excelso throno",1445,'j',"epi(1)",MR+"Dominica infra octavam Epiphaniae"),
("dominica Exaudi",1400,'j',"O(42)",GG+"Exaudi (Sonntag nach Himmelfahrt)"),
("Esto mihi",1489,'j',"O(-49)",GG+"Esto mihi"),
("dominica Invocavit me",1493,'j',"O(-42)",GG+"Invocavit"),
("dominica Letare Jherusalem",1496,'j',"O(-21)",GG+"Laetare"),
("dominica Judica me",1498,'j',"O(-14)",GG+"Judica"),
("dominica Quasimodogeniti",1499,'j',"O(7)",GG+"Quasimodogeniti"),
("dominica Vocem iocunditatis",1500,'j',"O(35)",GG+"Vocem jucunditatis"),
("dominica Ad te levavi",1501,'j',"adv(1)",GG+"Ad te levavi"),
("dominica Gaudete",1503,'j',"adv(3)",GG+"Gaudete"),
("dominica Rorate celi",1504,'j',"adv(4)",GG+"Rorate"),
# --- German charters and chronicles
("am montag nach sant Ulrichs tag",1460,'j',"nach(1,F(7,4))",G+"Udalricus 4.7."),
("des nechsten mitwochs nach unser lieben frauen tag lichtmess",1475,'j',"nach(3,F(2,2))",G+"Lichtmess 2.2."),
("am freitag vor dem sonntag Oculi",1490,'j',"vor(5,O(-28))",GG+"Oculi"),
("uff mitfasten",1495,'j',"O(-21)",GG+"Mittfasten = Laetare"),
("an sant Johanns tag ze sunnwenden",1450,'j',"F(6,24)",G+"Johannes baptista 24.6. (Sonnwende)"),
("am heiligen Christabend",1520,'j',"F(12,24)",GG+"Christabend 24.12."),
("des andern tags nach sant Michels tag",1525,'j',"F(9,30)",G+"Michael 29.9."),
("xiiij tage nach ostern",1530,'j',"O(14)","Ostern nach Meeus, 14 Tage gezählt"),
("in der wochen nach pfingsten",1540,'j',"Z(O(49),O(55))",GG+"Pfingstwoche"),
("am sonntag nach sant Johanns tag des teuffers",1462,'j',"nach(0,F(6,24))",G+"Johannes baptista 24.6."),
("an sant Jacobs abent",1463,'j',"F(7,24)",G+"Jacobus 25.7., Abend der Vortag"),
("uff sant Martins tag",1464,'j',"F(11,11)",G+"Martinus 11.11."),
("am dinstag nach sant Gallen tag",1465,'j',"nach(2,F(10,16))",G+"Gallus 16.10."),
("an der mitwochen nach dem sonntag Invocavit",1466,'j',"nach(3,O(-42))",GG+"Invocavit"),
("am pfintztag nach sant Veits tag",1467,'j',"nach(4,F(6,15))",G+"Vitus 15.6.; "+GG+"Pfinztag"),
("an sant Niclaus abend",1468,'j',"F(12,5)",G+"Nicolaus 6.12."),
("des nehsten samstags vor sant Thomans tag",1469,'j',"vor(6,F(12,21))",G+"Thomas apostolus 21.12."),
("am eritag nach dem heiligen pfingsttag",1470,'j',"nach(2,O(49))",GG+"Ertag = Dienstag"),
("an dem heiligen ostertag",1471,'j',"O(0)",GG+"Ostertag"),
("am heiligen pfingsttag",1472,'j',"O(49)",GG+"Pfingsttag"),
("an unsers herren uffartstag",1473,'j',"O(39)",GG+"Uffart"),
("an unsers herrn fronleichnams tag",1474,'j',"O(60)",GG+"Fronleichnam"),
("am guten freitag",1476,'j',"O(-2)",GG+"guter Freitag"),
("an der heiligen dreier künig tag",1477,'j',"F(1,6)",GG+"drei Könige 6.1."),
("am obersten tag",1478,'j',"F(1,6)",GG+"oberster Tag = Epiphania"),
("an sant Peters tag ad vincula",1479,'j',"F(8,1)",G+"Petri Kettenfeier 1.8."),
("an sant Peters und sant Pauls tag",1480,'j',"F(6,29)",G+"Peter und Paul 29.6."),
("an sant Bartholomeus tag",1481,'j',"F(8,24)",G+"Bartholomaeus 24.8."),
("an sant Matheus tag des zwelfboten",1482,'j',"F(9,21)",G+"Matthaeus 21.9."),
("an sant Simon und Judas tag",1483,'j',"F(10,28)",G+"Simon und Judas 28.10."),
("an aller heiligen tag",1484,'j',"F(11,1)",G+"Allerheiligen 1.11."),
("an aller selen tag",1485,'j',"F(11,2)",G+"Allerseelen 2.11."),
("an sant Kathrinen tag",1486,'j',"F(11,25)",G+"Katharina 25.11."),
("an sant Andres tag",1487,'j',"F(11,30)",G+"Andreas 30.11."),
("an sant Lucien tag",1488,'j',"F(12,13)",G+"Lucia 13.12."),
("an sant Steffans tag",1489,'j',"F(12,26)",G+"Stephanus 26.12."),
("an der kindlein tag",1490,'j',"F(12,28)",GG+"Kindleintag = Unschuldige Kinder 28.12."),
("an dem nüwen jarstag",1491,'j',"F(1,1)",GG+"Neujahr 1.1."),
("an sant Vincencien tag",1492,'j',"F(1,22)",G+"Vincentius 22.1."),
("an sant Paulus tag als er bekert ward",1493,'j',"F(1,25)",G+"conversio Pauli 25.1."),
("an sant Mathis tag",1455,'j',"mat()",G+"Matthias 24.2."),
("an sant Gregorien tag",1494,'j',"F(3,12)",G+"Gregorius 12.3."),
("an unser frauen tag der verkündung",1495,'j',"F(3,25)",G+"Mariä Verkündigung 25.3."),
("an sant Jörgen tag",1496,'j',"F(4,23)",G+"Georgius 23.4."),
("an sant Walpurgen tag",1497,'j',"F(5,1)",G+"Walburgis 1.5."),
("an des heiligen crützes tag im meyen",1498,'j',"F(5,3)",G+"Kreuzauffindung 3.5."),
("an sant Urbans tag",1499,'j',"F(5,25)",G+"Urbanus 25.5."),
("an sant Veits tag",1500,'j',"F(6,15)",G+"Vitus 15.6."),
("an sant Margarethen tag",1501,'j',"F(7,13)",G+"Margaretha 13.7."),
("an sant Marien Magdalenen tag",1502,'j',"F(7,22)",G+"Maria Magdalena 22.7."),
("an sant Laurencien tag",1503,'j',"F(8,10)",G+"Laurentius 10.8."),
("an unser frowen tag ze mittem ougsten",1504,'j',"F(8,15)",GG+"unser frauen tag ze mittem ougsten = Mariä Himmelfahrt"),
("an sant Gilgen tag",1505,'j',"F(9,1)",G+"Aegidius 1.9."),
("an des heiligen crützes tag zu herbst",1506,'j',"F(9,14)",G+"Kreuzerhöhung 14.9."),
("an sant Michels tag",1507,'j',"F(9,29)",G+"Michael 29.9."),
("an sant Ursulen tag",1508,'j',"F(10,21)",G+"Ursula 21.10."),
("an sant Martins abent",1509,'j',"F(11,10)",G+"Martinus 11.11."),
("an sant Elsbethen tag",1510,'j',"F(11,19)",G+"Elisabeth 19.11."),
("der dritte tag vor Martini",1512,'j',"F(11,9)",GG+"Tage werden mit dem Ausgangstag gezählt; Martinus 11.11."),
("am andern tag nach dem heiligen christtag",1513,'j',"F(12,26)",GG+"ander = zweiter; Christtag 25.12."),
("zu mittfasten",1515,'j',"O(-21)",GG+"Mittfasten = Laetare"),
("am mittwoch zu mitfasten",1516,'j',"REF Mittfasten ist Laetare; welcher Mittwoch (davor, media quadragesima, oder danach) gemeint ist, sagt der Text nicht",GG+"Mittfasten, media quadragesima"),
("am Ostertage",1650,'j',"O(0)",GG+"Ostertag; am = an dem, Einzahl"),
("am Christtage",1655,'j',"F(12,25)",GG+"Christtag 25.12.; am = an dem, Einzahl"),
("an den heiligen Pfingsttagen",1657,'j',"Z(O(49),O(51))",GG+"Pfingstfeiertage (drei Tage)"),
# --- parish registers, 16th-18th c.
("Dom. Judica",1680,'g',"O(-14)",GG+"Judica"),
("Dom. 2. p. Epiph.",1650,'j',"epi(2)","Registergebrauch; Epiphania 6.1."),
("Dom. XIV. post Trin.",1720,'g',"trin(14)","Registergebrauch"),
("am 3ten Sonntag nach Trinitatis",1695,'j',"trin(3)","Registergebrauch"),
("Sonntags Quasimodogeniti",1702,'g',"O(7)",GG+"Quasimodogeniti"),
("am Grünen Donnerstag",1705,'g',"O(-3)",GG+"grüner Donnerstag"),
("am ersten Weyhnachtstage",1710,'g',"F(12,25)",GG+"Weihnachten 25.12."),
("am 2ten Weynachtsfeyertage",1712,'g',"F(12,26)","Registergebrauch: zweiter Weihnachtstag 26.12."),
("am dritten Christtag",1620,'j',"F(12,27)","Registergebrauch: dritter Weihnachtstag 27.12."),
("am Neuen Jahrstage",1715,'g',"F(1,1)",GG+"Neujahr"),
("am Tage Mariae Reinigung",1718,'g',"F(2,2)",G+"purificatio Mariae 2.2."),
("am Tage Mariä Verkündigung",1721,'g',"F(3,25)",G+"annuntiatio Mariae 25.3."),
("am Tage Johannis des Täufers",1723,'g',"F(6,24)",G+"Johannes baptista 24.6."),
("am Tage Mariae Heimsuchung",1726,'g',"F(7,2)",G+"visitatio Mariae 2.7."),
("am Michaelistage",1728,'g',"F(9,29)",G+"Michael 29.9."),
("am Reformationsfeste",1730,'g',"F(10,31)","Registergebrauch: Reformationsfest 31.10."),
("am Sonntage Misericordias Domini",1732,'g',"O(14)",GG+"Misericordia domini"),
("Dominica XXV post Trinitatis",1750,'g',"trin(25)","Registergebrauch"),
("Dom. 1. Adv.",1760,'g',"adv(1)","Registergebrauch"),
("Dom. IV. Adventus",1690,'j',"adv(4)","Registergebrauch"),
("Dominica Septuagesimae",1710,'g',"O(-63)",GG+"Septuagesima"),
("Dom. Sexagesimae",1735,'g',"O(-56)",GG+"Sexagesima"),
("Feria II. Paschatos",1640,'j',"O(1)",GG+"feria secunda paschae"),
("Montags nach Exaudi",1745,'g',"O(43)",GG+"Exaudi"),
("Mittwochs vor Ostern",1748,'g',"O(-4)","Registergebrauch"),
("am Sonnabend vor Pfingsten",1752,'g',"O(48)","Registergebrauch"),
("am heil. Pfingstabend",1755,'g',"O(48)",GG+"Pfingstabend"),
("am Ostermontage",1758,'g',"O(1)","Registergebrauch"),
("am 2. Pfingstfeyertag",1762,'g',"O(50)","Registergebrauch"),
("am Himmelfarthstage",1765,'g',"O(39)","Registergebrauch"),
("am Fest der heiligen Dreyfaltigkeit",1768,'g',"O(56)",GG+"Trinitas"),
("Dom. Trinitatis",1770,'g',"O(56)",GG+"Trinitas"),
("Dom. infra Octav. Epiphan.",1772,'g',"epi(1)",MR+"Dominica infra octavam Epiphaniae"),
("in der Fasten",1660,'j',"Z(O(-46),O(-1))",GG+"Quadragesima"),
("in den heiligen Ostertagen",1665,'j',"Z(O(0),O(2))",GG+"Osterfeiertage"),
("um Ostern",1670,'j',"E(O(0))","Registergebrauch"),
("circa festum Michaelis",1675,'j',"E(F(9,29))",G+"Michael 29.9."),
("vor Weihnachten",1685,'j',"V(F(12,25))",G+"Nativitas 25.12."),
("nach Jacobi",1688,'j',"N(F(7,25))",G+"Jacobus 25.7."),
("zwischen Michaelis und Martini",1692,'j',"Z(F(9,29),F(11,11))",G+"Michael 29.9., Martinus 11.11."),
("zwischen den zweyen Frauentagen",1480,'j',"Z(F(8,15),F(9,8))",GG+"Frauentage: zwischen Mariä Himmelfahrt und Mariä Geburt"),
("inter festa Pasche et Penthecostes",1520,'j',"Z(O(0),O(49))",GG+"inter"),
("zwischen Ostern und Pfingsten in der Fasten",1521,'j',"REF kein Tag: zwei Angaben widersprechen sich","Registergebrauch"),
("am 8ten Tage nach Johannis",1698,'j',"F(7,1)","Registergebrauch: der 8. Tag, Johannis 24.6. als erster"),
("acht Tage nach Martini",1699,'j',"F(11,19)","Registergebrauch: acht Tage gezählt"),
("14 Tage vor Ostern",1640,'j',"O(-14)","Registergebrauch"),
("drei Wochen nach Pfingsten",1645,'j',"O(70)","Registergebrauch"),
("die lunae post Judica",1520,'j',"nach(1,O(-14))",GG+"dies lunae = Montag"),
("die Martis post festum Pentecostes",1521,'j',"nach(2,O(49))",GG+"dies Martis = Dienstag"),
("die Mercurii ante Palmarum",1522,'j',"vor(3,O(-7))",GG+"dies Mercurii = Mittwoch"),
("die Jovis post Reminiscere",1523,'j',"nach(4,O(-35))",GG+"dies Jovis = Donnerstag"),
("die Veneris ante festum Michaelis",1524,'j',"vor(5,F(9,29))",GG+"dies Veneris = Freitag"),
("sabbato post Cantate",1526,'j',"nach(6,O(28))",GG+"sabbatum = Samstag"),
("die dominica post festum sancti Galli",1527,'j',"nach(0,F(10,16))",G+"Gallus 16.10."),
("die Saturni ante festum Omnium Sanctorum",1528,'j',"vor(6,F(11,1))",GG+"dies Saturni = Samstag"),
("die Solis post Ascensionem Domini",1529,'j',"O(42)",GG+"dies Solis = Sonntag"),
("feria quarta post Lucie in quatuor temporibus",1531,'j',"nach(3,F(12,13))",GG+"quatuor tempora nach Lucia"),
("Mittwoch nach Luciae",1532,'j',"nach(3,F(12,13))",G+"Lucia 13.12."),
("Quatember Mittwoch nach Pfingsten",1533,'j',"O(52)",GG+"Quatember"),
("Sonntag nach Pfingsten",1534,'j',"O(56)","Registergebrauch: der Sonntag nach Pfingsten ist Trinitatis"),
("am Sonntag nach dem Christtag",1535,'j',"nach(0,F(12,25))",G+"Nativitas domini 25.12."),
# --- refusals
("am Bußtage",1740,'g',"REF der Buß- und Bettag lag je nach Land an verschiedenen Tagen",GG+"Bußtag"),
("am Bettag",1739,'g',"REF Bettage setzte jedes Land an eigenen Tagen an, nicht die Bittage vor Himmelfahrt",GG+"Bettag"),
("am Weihnachtstag",1738,'g',"F(12,25)",GG+"Weihnachtstag 25.12."),
("am Erntefest",1741,'g',"REF das Erntedankfest hatte je nach Ort einen eigenen Tag","Registergebrauch"),
("am Kirchweihtage",1742,'g',"REF jede Kirche feierte ihre Weihe an ihrem Tag",GG+"Kirchweih"),
("Quatember nach Pfingsten",1743,'g',"REF der Quatember hat drei Tage",GG+"Quatember"),
("Luc.",1746,'g',"REF Lukas oder Lucia",G+"Lucas 18.10., Lucia 13.12."),
("am Sonntag",1747,'g',"REF kein Sonntag genannt","Registergebrauch"),
("uff die Herbstmesse",1749,'g',"REF die Messen lagen je nach Stadt an eigenen Tagen","Registergebrauch"),
("am Jahrmarkt",1751,'g',"REF die Jahrmärkte lagen je nach Ort an eigenen Tagen","Registergebrauch"),
("an des heiligen Kreuzes tag",1753,'g',"REF Kreuzauffindung oder Kreuzerhöhung",G+"inventio crucis 3.5., exaltatio crucis 14.9."),
("Johannis Tag im Winter",1754,'g',"REF Johannes Evangelist 27.12. oder ein anderer Johannestag",G+"Johannes evangelista 27.12."),
("zwischen Weihnachten und dem neuen Jahr",1756,'g',"REF welches Neujahr, hängt vom Jahresanfang ab",GG+"Jahresanfang"),
("in der Woche",1757,'g',"REF keine Woche genannt","Registergebrauch"),
("den dritten Tag vor",1759,'g',"REF kein Fest genannt","Registergebrauch"),
("am Tage der Hochzeit",1761,'g',"REF kein Tag des Kirchenjahres","Registergebrauch"),
]
R2=[
("in die sancti Kiliani martiris",1480,'j',"F(7,8)",G+"Kilianus 8.7."),
("feria sexta post Bonifacii",1470,'j',"nach(5,F(6,5))",G+"Bonifatius 5.6."),
("an sant Affren tag",1490,'j',"F(8,7)",G+"Afra 7.8."),
("in die beati Udalrici episcopi",1460,'j',"F(7,4)",G+"Udalricus 4.7."),
("am samstag nach sant Lamprechts tag",1495,'j',"nach(6,F(9,17))",G+"Lambertus 17.9."),
("in vigilia sancti Bartholomei",1465,'j',"F(8,23)",G+"Bartholomaeus 24.8."),
("crastino Epiphanie Domini",1455,'j',"F(1,7)",G+"Epiphania 6.1."),
("feria quarta post dominicam Judica",1466,'j',"nach(3,O(-14))",GG+"Judica"),
("am suntag Letare",1478,'j',"O(-21)",GG+"Laetare, Suntag"),
("uff den palmtag",1481,'j',"O(-7)",GG+"Palmtag"),
("am karfritag",1483,'j',"O(-2)",GG+"Karfreitag"),
("in festo Penthecostes",1485,'j',"O(49)",GG+"pentecoste"),
("am zinstag nach dem sonntag Jubilate",1487,'j',"nach(2,O(21))",GG+"Zinstag = Dienstag"),
("in die sancti Erasmi",1489,'j',"F(6,2)",G+"Erasmus 2.6."),
("an sant Barbaren tag",1491,'j',"F(12,4)",G+"Barbara 4.12."),
("an sant Agnesen tag",1493,'j',"F(1,21)",G+"Agnes 21.1."),
("in die sancte Agathe virginis",1497,'j',"F(2,5)",G+"Agatha 5.2."),
("an sant Blasius tag",1498,'j',"F(2,3)",G+"Blasius 3.2."),
("in die sancti Benedicti abbatis",1502,'j',"F(3,21)",G+"Benedictus 21.3."),
("in die sancti Ambrosii",1503,'j',"F(4,4)",G+"Ambrosius 4.4."),
("an sant Servacius tag",1504,'j',"F(5,13)",G+"Servatius 13.5."),
("in die sancti Jacobi maioris",1508,'j',"F(7,25)",G+"Jacobus maior 25.7."),
("in festo sancti Oswaldi regis",1509,'j',"F(8,5)",G+"Oswaldus 5.8."),
("in die sancte Affre martiris",1510,'j',"F(8,7)",G+"Afra 7.8."),
("in die sancti Lamberti",1511,'j',"F(9,17)",G+"Lambertus 17.9."),
("in die sancti Remigii",1512,'j',"F(10,1)",G+"Remigius 1.10."),
("in die sancti Leonardi",1513,'j',"F(11,6)",G+"Leonardus 6.11."),
("in die sancti Othmari",1514,'j',"F(11,16)",G+"Othmarus 16.11."),
("in die sancti Clementis pape",1515,'j',"F(11,23)",G+"Clemens 23.11."),
("in die sancti Conradi",1516,'j',"F(11,26)",G+"Conradus 26.11."),
("Dom. Rogate",1640,'j',"O(35)",GG+"Rogate"),
("Dom. 3. p. Epiph.",1666,'j',"epi(3)","Registergebrauch; Epiphania 6.1."),
("am Tage Petri Pauli",1700,'g',"F(6,29)",G+"Petrus et Paulus 29.6."),
("am Tage Michaelis",1710,'g',"F(9,29)",G+"Michael 29.9."),
("am Sonntage Estomihi",1711,'g',"O(-49)",GG+"Esto mihi"),
("am Donnerstage nach Quasimodogeniti",1712,'g',"O(11)",GG+"Quasimodogeniti"),
("am Freytage vor Judica",1713,'g',"O(-16)",GG+"Judica"),
("am Mittwochen nach Ostern",1714,'g',"O(3)","Registergebrauch"),
("am 4ten Sonntage nach Ostern",1715,'g',"O(28)","Registergebrauch: 4. Sonntag nach Ostern = Cantate"),
("am Feste der Erscheinung Christi",1716,'g',"F(1,6)",GG+"Epiphania, Erscheinung"),
("am Feste Mariä Heimsuchung",1717,'g',"F(7,2)",G+"visitatio Mariae 2.7."),
("am Sonnabend nach Martini",1719,'g',"nach(6,F(11,11))",G+"Martinus 11.11."),
("14 Tage nach Michaelis",1722,'g',"F(10,13)","Registergebrauch: 14 Tage gezählt"),
("um Johannis",1725,'g',"E(F(6,24))",G+"Johannes baptista 24.6."),
("vor Ostern",1727,'g',"V(O(0))","Registergebrauch"),
("circa Pentecosten",1729,'g',"E(O(49))","Registergebrauch"),
("in der Marterwoche",1731,'g',"Z(O(-7),O(-1))",GG+"Marterwoche = Karwoche"),
("in den Weyhnachtsfeyertagen",1733,'g',"Z(F(12,25),F(12,27))",GG+"Weihnachtsfeiertage"),
]

if __name__ == '__main__':
    print('\n'.join(run(R)))
    print('# Written after the reader was changed for the rows above, and not used to change it: a check that the share holds beyond the phrases it was tuned on.')
    print('\n'.join(run(R2)))
