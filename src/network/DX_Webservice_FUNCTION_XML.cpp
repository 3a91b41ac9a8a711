#include "network/DX_Webservice_FUNCTION_XML.h"

// The server methods that the client calls. Each names its endpoint ("__ssl__" becomes "s"
// over HTTPS, "__sva__" the game server's address and port), its SOAPAction ("__ns__" is the
// service namespace of the build), its placeholders in argument order, and the envelope into
// which the values go, XML-escaped. A server that differs is met by editing this data.
const char* const DX_Webservice_FUNCTION_XML = R"XML(<methods>
  <method name="sayHello">
    <servicepath>http__ssl__://__sva__/varno/LoginConverter</servicepath>
    <actionpath>__ns__LoginConverterEndpoint/sayHelloRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:sayHello>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
    </web:sayHello>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="playerLogin">
    <servicepath>http__ssl__://__sva__/varno/LoginConverter</servicepath>
    <actionpath>__ns__LoginConverterEndpoint/playerLoginRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
      <param name="__arg2__" type="String"/>
      <param name="__arg3__" type="String"/>
      <param name="__arg4__" type="String"/>
      <param name="__arg5__" type="String"/>
      <param name="__arg6__" type="String"/>
      <param name="__arg7__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:playerLogin>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
      <arg2><![CDATA[<string>__arg2__</string>]]></arg2>
      <arg3><![CDATA[<string>__arg3__</string>]]></arg3>
      <arg4><![CDATA[<string>__arg4__</string>]]></arg4>
      <arg5><![CDATA[<string>__arg5__</string>]]></arg5>
      <arg6><![CDATA[<string>__arg6__</string>]]></arg6>
      <arg7><![CDATA[<string>__arg7__</string>]]></arg7>
    </web:playerLogin>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="playerLogout">
    <servicepath>http__ssl__://__sva__/varno/LoginConverter</servicepath>
    <actionpath>__ns__LoginConverterEndpoint/playerLogoutRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:playerLogout>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
    </web:playerLogout>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="playerLogout2">
    <servicepath>http__ssl__://__sva__/varno/LoginConverter</servicepath>
    <actionpath>__ns__LoginConverterEndpoint/playerLogout2Request</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:playerLogout2>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
    </web:playerLogout2>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="playerLogout3">
    <servicepath>http__ssl__://__sva__/varno/LoginConverter</servicepath>
    <actionpath>__ns__LoginConverterEndpoint/playerLogout3Request</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
      <param name="__arg2__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:playerLogout3>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
      <arg2><![CDATA[<string>__arg2__</string>]]></arg2>
    </web:playerLogout3>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="refreshCaptcha">
    <servicepath>http__ssl__://__sva__/varno/LoginConverter</servicepath>
    <actionpath>__ns__LoginConverterEndpoint/refreshCaptchaRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:refreshCaptcha>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
    </web:refreshCaptcha>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="userUpdateLastActivity">
    <servicepath>http__ssl__://__sva__/varno/LoginConverter</servicepath>
    <actionpath>__ns__LoginConverterEndpoint/userUpdateLastActivityRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:userUpdateLastActivity>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
    </web:userUpdateLastActivity>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="setPlayerNickname">
    <servicepath>http__ssl__://__sva__/varno/LoginConverter</servicepath>
    <actionpath>__ns__LoginConverterEndpoint/setPlayerNicknameRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
      <param name="__arg2__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:setPlayerNickname>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
      <arg2><![CDATA[<string>__arg2__</string>]]></arg2>
    </web:setPlayerNickname>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="getForgetPasswordFormData">
    <servicepath>http__ssl__://__sva__/varno/LoginConverter</servicepath>
    <actionpath>__ns__LoginConverterEndpoint/getForgetPasswordFormDataRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="int"/>
      <param name="__arg2__" type="int"/>
      <param name="__arg3__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:getForgetPasswordFormData>
      <arg0><![CDATA[<map><entry><string>localHost</string><java.net.Inet4Address serialization="custom"><java.net.InetAddress><fields><field name="hostName" class="string">__arg0__</field><field name="address" class="int">__arg1__</field><field name="family" class="int">__arg2__</field></fields></java.net.InetAddress></java.net.Inet4Address></entry><entry><string>ipExternalAddress</string><string>__arg3__</string></entry></map>]]></arg0>
    </web:getForgetPasswordFormData>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="submitForgetPasswordRequestFormData">
    <servicepath>http__ssl__://__sva__/varno/LoginConverter</servicepath>
    <actionpath>__ns__LoginConverterEndpoint/submitForgetPasswordRequestFormDataRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
      <param name="__arg2__" type="String"/>
      <param name="__arg3__" type="String"/>
      <param name="__arg4__" type="String"/>
      <param name="__arg5__" type="int"/>
      <param name="__arg6__" type="int"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:submitForgetPasswordRequestFormData>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
      <arg2><![CDATA[<string>__arg2__</string>]]></arg2>
      <arg3><![CDATA[<string>__arg3__</string>]]></arg3>
      <arg4><![CDATA[<string>__arg4__</string>]]></arg4>
      <arg5><![CDATA[<int>__arg5__</int>]]></arg5>
      <arg6><![CDATA[<int>__arg6__</int>]]></arg6>
    </web:submitForgetPasswordRequestFormData>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="submitPlayerRegistrationFormData">
    <servicepath>http__ssl__://__sva__/varno/LoginConverter</servicepath>
    <actionpath>__ns__LoginConverterEndpoint/submitPlayerRegistrationFormDataRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
      <param name="__arg2__" type="String"/>
      <param name="__arg3__" type="String"/>
      <param name="__arg4__" type="String"/>
      <param name="__arg5__" type="String"/>
      <param name="__arg6__" type="String"/>
      <param name="__arg7__" type="String"/>
      <param name="__arg8__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:submitPlayerRegistrationFormData>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
      <arg2><![CDATA[<string>__arg2__</string>]]></arg2>
      <arg3><![CDATA[<string>__arg3__</string>]]></arg3>
      <arg4><![CDATA[<string>__arg4__</string>]]></arg4>
      <arg5><![CDATA[<string>__arg5__</string>]]></arg5>
      <arg6><![CDATA[<string>__arg6__</string>]]></arg6>
      <arg7><![CDATA[<string>__arg7__</string>]]></arg7>
      <arg8><![CDATA[<string>__arg8__</string>]]></arg8>
    </web:submitPlayerRegistrationFormData>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="userExitTable">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/userExitTableRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:userExitTable>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
    </web:userExitTable>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="requestCreditBalance">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/requestCreditBalanceRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:requestCreditBalance>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
    </web:requestCreditBalance>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="userIsCreditModified">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/userIsCreditModifiedRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:userIsCreditModified>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
    </web:userIsCreditModified>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="userOpenTableList">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/userOpenTableListRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:userOpenTableList>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
    </web:userOpenTableList>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="userSelectTablesType">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/userSelectTablesTypeRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:userSelectTablesType>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
    </web:userSelectTablesType>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="userSelectTable1">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/userSelectTable1Request</actionpath>
    <params>
      <param name="__arg0__" type="int"/>
      <param name="__arg1__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:userSelectTable1>
      <arg0><![CDATA[<int>__arg0__</int>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
    </web:userSelectTable1>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="userSelectTable2">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/userSelectTable2Request</actionpath>
    <params>
      <param name="__arg0__" type="int"/>
      <param name="__arg1__" type="String"/>
      <param name="__arg2__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:userSelectTable2>
      <arg0><![CDATA[<int>__arg0__</int>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
      <arg2><![CDATA[<string>__arg2__</string>]]></arg2>
    </web:userSelectTable2>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="userPlaceBet">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/userPlaceBetRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
      <param name="__arg2__" type="String"/>
      <param name="__arg3__" type="String"/>
      <param name="__arg4__" type="String"/>
      <param name="__arg5__" type="String"/>
      <param name="__arg6__" type="String"/>
      <param name="__arg7__" type="String"/>
      <param name="__arg8__" type="String"/>
      <param name="__arg9__" type="String"/>
      <param name="__arg10__" type="String"/>
      <param name="__arg11__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:userPlaceBet>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
      <arg2><![CDATA[<string>__arg2__</string>]]></arg2>
      <arg3><![CDATA[<string>__arg3__</string>]]></arg3>
      <arg4><![CDATA[__arg4__]]></arg4>
      <arg5><![CDATA[<string>__arg5__</string>]]></arg5>
      <arg6><![CDATA[<string>__arg6__</string>]]></arg6>
      <arg7><![CDATA[<string>__arg7__</string>]]></arg7>
      <arg8><![CDATA[<string>__arg8__</string>]]></arg8>
      <arg9><![CDATA[<string>__arg9__</string>]]></arg9>
      <arg10><![CDATA[<string>__arg10__</string>]]></arg10>
      <arg11><![CDATA[<string>__arg11__</string>]]></arg11>
    </web:userPlaceBet>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="getUserDailyStats">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/getUserDailyStatsRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:getUserDailyStats>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
    </web:getUserDailyStats>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="readUserHistory">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/readUserHistoryRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:readUserHistory>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
    </web:readUserHistory>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="getExtraBonus">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/getExtraBonusRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:getExtraBonus>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
    </web:getExtraBonus>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="getPromoResult">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/getPromoResultRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="int"/>
      <param name="__arg2__" type="int"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:getPromoResult>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<int>__arg1__</int>]]></arg1>
      <arg2><![CDATA[<int>__arg2__</int>]]></arg2>
    </web:getPromoResult>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="submitBigRewardScreeshot">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/submitBigRewardScreeshotRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
      <param name="__arg2__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:submitBigRewardScreeshot>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
      <arg2><![CDATA[<string>__arg2__</string>]]></arg2>
    </web:submitBigRewardScreeshot>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="saveBankAccount">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/saveBankAccount</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="Int"/>
      <param name="__arg2__" type="String"/>
      <param name="__arg3__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:saveBankAccount>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<hashtable><entry><string>inBank</string><int>__arg1__</int></entry><entry><string>inNameAccount</string><string>__arg2__</string></entry><entry><string>inAccount</string><string>__arg3__</string></entry></hashtable>]]></arg1>
    </web:saveBankAccount>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="getBankAccountFormData">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/getBankAccountFormDataRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:getBankAccountFormData>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
    </web:getBankAccountFormData>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="getDepositNotificationFormData">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/getDepositNotificationFormDataRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:getDepositNotificationFormData>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
    </web:getDepositNotificationFormData>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="saveDepositNotification">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/saveDepositNotificationRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
      <param name="__arg2__" type="String"/>
      <param name="__arg3__" type="String"/>
      <param name="__arg4__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:saveDepositNotification>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
      <arg2><![CDATA[<string>__arg2__</string>]]></arg2>
      <arg3><![CDATA[<string>__arg3__</string>]]></arg3>
      <arg4><![CDATA[<string>__arg4__</string>]]></arg4>
    </web:saveDepositNotification>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="requestCreditWithdrawal">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/requestCreditWithdrawalRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
      <param name="__arg2__" type="String"/>
      <param name="__arg3__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:requestCreditWithdrawal>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
      <arg2><![CDATA[<string>__arg2__</string>]]></arg2>
      <arg3><![CDATA[<string>__arg3__</string>]]></arg3>
    </web:requestCreditWithdrawal>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
  <method name="submitChangePassword">
    <servicepath>http__ssl__://__sva__/varno/InfoConverter</servicepath>
    <actionpath>__ns__InfoConverterEndpoint/submitChangePasswordRequest</actionpath>
    <params>
      <param name="__arg0__" type="String"/>
      <param name="__arg1__" type="String"/>
      <param name="__arg2__" type="String"/>
      <param name="__arg3__" type="String"/>
    </params>
    <soap>
<soapenv:Envelope xmlns:soapenv="http://schemas.xmlsoap.org/soap/envelope/" xmlns:web="__ns__">
  <soapenv:Header/>
  <soapenv:Body>
    <web:submitChangePassword>
      <arg0><![CDATA[<string>__arg0__</string>]]></arg0>
      <arg1><![CDATA[<string>__arg1__</string>]]></arg1>
      <arg2><![CDATA[<string>__arg2__</string>]]></arg2>
      <arg3><![CDATA[<string>__arg3__</string>]]></arg3>
    </web:submitChangePassword>
  </soapenv:Body>
</soapenv:Envelope>
    </soap>
  </method>
</methods>
)XML";
